// Substitution of variables written "${name}" in a text.
//
// Contract: substitute() writes the substituted text to out and returns the
// state of the last begin marker met (false when that variable stayed open or
// unknown; true otherwise, also without markers). "\${" is an escaped marker.
// Substituted values are not scanned again; values the lookup marks literal
// are inserted through LiteralText, sealed at every border where other text
// adjoins them, so that later passes never scan them either. The whole text
// is scanned, NUL bytes included. A result longer than MAX_LAENGE, or one
// that would add more to the artefact than its SubstitutionBudget allows
// (tested before each piece is appended; what a substitution added counts
// at its end), logs a FATAL line naming the variable being built (target)
// or, without target, the referenced one, never its value, and throws
// SubstitutionLimitException. An empty text returns true and leaves out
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
    // The same for the value of the variable target; wholeLiteral tells
    // whether out is one literal value and nothing else (false for an empty text).
    bool substitute(const std::string& text, std::string& out, BaseIntrusivePtr<StringFormatMap> lookup,
                    const std::string& target, bool& wholeLiteral);
    // The longest substituted text (64 MiB).
    static const std::string::size_type MAX_LAENGE = 64u * 1024u * 1024u;

private:
    std::string m_beginMarker;
    std::string m_endMarker;
};
