// Substitution of variables written "${name}" in a text.
//
// Contract: substitute() writes the substituted text to out and returns the
// state of the last begin marker met (false when that variable stayed open or
// unknown; true otherwise, also without markers). "\${" is an escaped marker.
// Substituted values are not scanned again. An empty text returns true and
// leaves out unchanged. The lookup must not be null; its exceptions propagate.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/StringFormatMap.h"

#include <string>

class StringFormat : public BaseObject {
public:
    StringFormat();
    ~StringFormat() override;
    virtual bool substitute(const std::string& text, std::string& out, BaseIntrusivePtr<StringFormatMap> lookup);
    // False when substitute() would give text itself and true, whatever the
    // lookup: no "${" and no NUL byte in text.
    static bool mayChange(const std::string& text);

private:
    std::string m_beginMarker;
    std::string m_endMarker;
};
