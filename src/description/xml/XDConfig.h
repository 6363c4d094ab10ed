// Tag class of "vemoprint". Root element of a page description; its children are the sections read by the engine, the
// finder and the template tree.
//
// Contract: created by the parser through allocate (a new object, owned by
// nobody until the parser wraps it in a boost::shared_ptr); read only after
// the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <set>
#include <string>

class XDConfig : public XMLConfigObject {
public:
    explicit XDConfig(const std::string& tagName);
    ~XDConfig() override;

    // Allocate function of the parser's registration; the user datum is ignored.
    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // Template ids whose format already received the finder's appendix; kept
    // with the parsed document, which is cached across requests.
    std::set<std::string>& getAppendedFormatIds() { return m_appendedFormatIds; }

private:
    std::set<std::string> m_appendedFormatIds;
};
