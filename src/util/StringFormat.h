// Substitution of variables written "${name}" in a text.
//
// Contract: substitute() writes the substituted text to out and returns the
// state of the last begin marker met (false when that variable stayed open or
// unknown; true otherwise, also without markers). "\${" is an escaped marker.
// Substituted values are not scanned again; values the lookup marks literal
// are inserted through LiteralText, so that later passes never scan them
// either. The whole text is scanned, NUL bytes included. A result longer
// than MAX_LAENGE logs a fatal line naming the variable and throws
// IllegalStateException. An empty text returns true and leaves out
// unchanged. The lookup must not be null; its exceptions propagate.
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
    // The longest substituted text (64 MiB).
    static const std::string::size_type MAX_LAENGE = 64u * 1024u * 1024u;

private:
    std::string m_beginMarker;
    std::string m_endMarker;
};
