// Map entry holding one int, unsigned or string value.
//
// Contract: the type follows the constructor; getValue() with an output of
// another type throws IllegalStateException
// "Entry "<name>" is not of type STRING|INT|UNSIGNED. Type is: <type>".
// A literal string entry holds text from the tax case: substitution never
// changes it, and inserts it through LiteralText.
#pragma once

#include "util/AbstractMapEntry.h"

#include <typeinfo>

class VEMOPRINT_API PrimitiveMapEntry : public AbstractMapEntry {
public:
    PrimitiveMapEntry(std::string name, std::string value);
    // literal: text from the tax case, never substituted (hasReference false).
    PrimitiveMapEntry(std::string name, std::string value, bool literal);
    PrimitiveMapEntry(std::string name, int value);
    PrimitiveMapEntry(std::string name, unsigned value);
    ~PrimitiveMapEntry() override;

    // "<header>Name: n, Type: tValue: >>v<<\n"
    std::ostream& dump(std::ostream& out) const override;
    virtual void getValue(std::string& out) const;
    virtual void getValue(int& out) const;
    virtual void getValue(unsigned& out) const;
    // The string value without a copy (empty for number entries); valid
    // while the entry lives.
    const std::string& stringValue() const { return m_string; }
    // Whether substitution may change the value: a string value that holds
    // "${" and is not literal. Found once, at construction.
    bool hasReference() const { return (m_zeichen & HAT_VERWEIS) != 0; }
    bool isLiteral() const { return (m_zeichen & LITERAL) != 0; }
    // entry as a PrimitiveMapEntry, or null (dynamic_cast with a quick test
    // for the class itself first).
    static PrimitiveMapEntry* from(AbstractMapEntry* entry) {
        if (entry != nullptr && typeid(*entry) == typeid(PrimitiveMapEntry)) {
            return static_cast<PrimitiveMapEntry*>(entry);
        }
        return dynamic_cast<PrimitiveMapEntry*>(entry);
    }

private:
    enum : uint8_t { HAT_VERWEIS = 1, LITERAL = 2 };

    uint32_t m_number;
    std::string m_string;
    uint8_t m_zeichen;
};
