// Page-description source over a text in memory, for the print benchmarks.
// The text is copied at construction and handed out on every load; there is
// never a custom configuration.
#pragma once

#include "description/PageDescFactory.h"

#include <string>

namespace bench {

class TextSource : public PageDescFactory {
public:
    TextSource(const std::string& name, const std::string& xml) : m_name(name), m_xml(xml) {}
    bool loadPageDesc(std::string& xml) override {
        xml = m_xml;
        return true;
    }
    bool loadCustomConfiguration(std::string&) override { return false; }
    std::string getPageDescName() override { return m_name; }

private:
    std::string m_name;
    std::string m_xml;
};

} // namespace bench
