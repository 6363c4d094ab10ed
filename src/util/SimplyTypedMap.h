// Typed name/value map (int, unsigned, string) over EntryMap.
//
// Contract:
// - set*Variable replaces any entry of that name, whatever its type.
// - get*Variable: false and out unchanged when the name is missing; an entry
//   of another type throws IllegalArgumentException
//   "Variable named"<name>" is not of type with id=<type>".
// - getVariable returns a pointer into the map (valid while the map holds the
//   entry), or null.
// - getEntryInfoIterator stores a new iterator (count 0, caller owns it) over
//   (name, type) pairs in name order. It walks the entries as they were when
//   it was made; changes to the map meanwhile do not reach it.
#pragma once

#include "util/BasicIterator.h"
#include "util/EntryMap.h"
#include "util/PrimitiveMapEntry.h"
#include "util/PrintUtil.h"

#include <string>
#include <utility>

class VEMOPRINT_API SimplyTypedMap : public EntryMap {
public:
    enum entry_type_t : int32_t {
        ENTRY_TYPE_UNKNOWN = 0,
        ENTRY_TYPE_INT = 1,
        ENTRY_TYPE_UNSIGNED = 2,
        ENTRY_TYPE_STRING = 3
    };
    typedef std::pair<std::string, entry_type_t> entry_info_t;
    // A position in the table the walk started on (the walk keeps a share of it).
    struct iteration_state_t {
        EntryMap::entry_map_ptr_t table;
        EntryMap::entry_map_t::const_iterator position;
    };

    SimplyTypedMap();
    SimplyTypedMap(const SimplyTypedMap& other);
    SimplyTypedMap& operator=(const SimplyTypedMap& other);
    ~SimplyTypedMap() override;

    // "<header>dump of entries:>><EntryMap dump><<\n"
    std::ostream& dump(std::ostream& out) const override;
    using EntryMap::addModifyEntries;
    // Null does nothing; this map itself is refused with an error log line.
    virtual void addModifyEntries(SimplyTypedMap* other);
    // True with (name, type) when the entry exists; unknown types give 0.
    virtual bool getEntryInfo(const std::string& name, entry_info_t& out);
    virtual void getEntryInfoIterator(BasicIterator<entry_info_t>** out);

    void setStringVariable(const std::string& name, std::string value);
    // A string entry holding text from the tax case: substitution passes
    // leave it as it is and insert it literally (StringFormatMap::getValueFor).
    void setLiteralStringVariable(const std::string& name, std::string value);
    // prefix, page-description text that substitutes as usual, followed by
    // value from the tax case, which stays literal (LiteralText); without
    // prefix a literal entry.
    void setLiteralStringVariable(const std::string& name, const std::string& prefix, std::string value);
    void setIntVariable(const std::string& name, int value);
    void setUnsignedVariable(const std::string& name, unsigned value);
    bool getStringVariable(const std::string& name, std::string& out);
    // The same; literal tells whether the entry was set literal.
    bool getStringVariable(const std::string& name, std::string& out, bool& literal);
    // The same, out being the text as printed: without the guards of case
    // values and the other bytes printing drops (LiteralText::withoutDropped).
    // For readers that compare, parse or look up the text.
    bool getPrintedStringVariable(const std::string& name, std::string& out);
    bool getIntVariable(const std::string& name, int& out);
    bool getUnsignedVariable(const std::string& name, unsigned& out);
    PrimitiveMapEntry* getVariable(const std::string& name, AbstractMapEntry::entryType_t type);

    // 1 (int) -> 2, 2 (unsigned) -> 3, 3 (string) -> 1, else 0 with an error log line.
    static vemo_print_basic_type_id_t entryType2BasicTypeId(entry_type_t type);

    // Used by the iterator of getEntryInfoIterator.
    bool hasNextInIteration(iteration_state_t& state, BasicIterator<entry_info_t>* iterator);
    entry_info_t getNextOfIteration(iteration_state_t& state, BasicIterator<entry_info_t>* iterator);
};
