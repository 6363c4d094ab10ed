// Page-description source double over texts in memory; counts the loads.
// fromFile reads a fixture and replaces "@VEMO_TEST_DATA_DIR@" by the test
// data directory.
#pragma once

#include "description/PageDescFactory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace enginedoubles {

// Serves a page description and an optional override from strings held in memory, so a test
// decides what the loader receives. The text is fixed at construction, often from readFixture,
// while the public flags can be changed between calls to make either load fail. A failed load
// returns false and leaves the caller's string as it was.
class MemoryPageDescFactory : public PageDescFactory {
public:
    MemoryPageDescFactory(const std::string& name, const std::string& xml) : m_name(name), m_xml(xml) {}

    static std::string readFixture(const std::string& relativePath) {
        // A fixture that cannot be opened gives an empty string here, not an exception.
        std::ifstream in(std::string(VEMO_TEST_DATA_DIR) + "/" + relativePath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string xml = text.str();
        const std::string marker = "@VEMO_TEST_DATA_DIR@";
        for (size_t pos = xml.find(marker); pos != std::string::npos; pos = xml.find(marker, pos)) {
            xml.replace(pos, marker.size(), VEMO_TEST_DATA_DIR);
        }
        return xml;
    }

    bool loadPageDesc(std::string& xml) override {
        // Counted before the availability check, so refused loads count too.
        ++loads;
        if (!available) {
            return false;
        }
        xml = m_xml;
        return true;
    }
    bool loadCustomConfiguration(std::string& xml) override {
        if (!hasOverride) {
            return false;
        }
        xml = overrideXml;
        return true;
    }
    std::string getPageDescName() override { return m_name; }

    int loads = 0;
    bool available = true;
    bool hasOverride = false;
    std::string overrideXml;

private:
    std::string m_name;
    std::string m_xml;
};

} // namespace enginedoubles
