// Named, typed entry of an EntryMap (abstract; PrimitiveMapEntry holds values).
//
// Contract: name and type are fixed at construction. Entries are shared by
// BaseIntrusivePtr between maps and never changed; setting a variable
// replaces the entry.
#pragma once

#include "util/BaseObject.h"

#include <cstdint>
#include <ostream>
#include <string>

// Length bound of entry names in messages (messages use this + 100).
extern VEMOPRINT_API const uint32_t MAX_LEN_FORMAT_CONTEXT_ENTRY_NAME;

class VEMOPRINT_API AbstractMapEntry : public BaseObject {
public:
    enum entryType_t : int32_t { TYPE_INT = 1, TYPE_UNSIGNED = 2, TYPE_STRING = 3 };

    ~AbstractMapEntry() override;
    // "**Dump of class: AbstractMapEntry , instance at: ...**Entry name:>>n<< Type: >>t<<\n"
    std::ostream& dump(std::ostream& out) const override;
    virtual std::string getName() const;
    virtual entryType_t getType() const;
    // The name without a copy (what getName returns unless overridden).
    const std::string& nameRef() const { return m_name; }

protected:
    AbstractMapEntry(const std::string& name, entryType_t type);
    AbstractMapEntry(std::string&& name, entryType_t type);

private:
    std::string m_name;
    entryType_t m_type;
};

VEMOPRINT_API std::ostream& operator<<(std::ostream& out, const AbstractMapEntry& entry);
