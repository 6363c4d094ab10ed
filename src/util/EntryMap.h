// Map of named entries (name -> BaseIntrusivePtr<AbstractMapEntry>), ordered
// byte-wise by name.
//
// Contract: each EntryMap has its own content (the table is held by a
// boost::shared_ptr so that a walk can keep a share of it). Entries are
// shared, not copied, between maps. Copying all entries into an empty map
// shares the table itself until one of the two writes (copy on write), so a
// write never reaches another map or a walk in progress. addModifyEntry(raw
// pointer) takes ownership of a count-0 entry at once; the entry must not be
// null. A copy holds the same entries and starts with count 0. Not
// thread-safe.
#pragma once

#include "util/AbstractMapEntry.h"
#include "util/BaseIntrusivePtr.h"

#include <boost/shared_ptr.hpp>

#include <map>
#include <ostream>
#include <string>

class VEMOPRINT_API EntryMap : public BaseObject {
public:
    typedef std::map<std::string, BaseIntrusivePtr<AbstractMapEntry> > entry_map_t;
    typedef boost::shared_ptr<entry_map_t> entry_map_ptr_t;

    EntryMap();
    EntryMap(const EntryMap& other);
    EntryMap& operator=(const EntryMap& other);
    ~EntryMap() override;

    // "<header>entries--->\n" then per entry "\tkey:<<n>>Value:<<<entry dump>>>\n", "<---entries\n"
    std::ostream& dump(std::ostream& out) const override;
    // Stores the entry under its name, replacing an entry of that name.
    virtual void addModifyEntry(AbstractMapEntry* entry);
    virtual void addModifyEntry(BaseIntrusivePtr<AbstractMapEntry> entry);
    // Adds every entry of entries (shared), in name order. Traced.
    virtual void addModifyEntries(entry_map_ptr_t& entries);
    // Null does nothing; this map itself is refused with an error log line.
    virtual void addModifyEntries(EntryMap* other);
    virtual bool hasEntry(std::string name);
    // True and out set when found; otherwise false, out unchanged.
    virtual bool getEntry(std::string name, BaseIntrusivePtr<AbstractMapEntry>& out);
    virtual size_t getSize() const;

    // A share of the table, for walks that must keep it alive. Read only: the
    // table may be shared with other maps. A write to this map while the share
    // is held leaves the share as it was.
    entry_map_ptr_t getEntryMap() const { return m_entries; }

protected:
    // The entry of that name or null, without a copy of the name; the same as
    // getEntry when that is not overridden (else it asks getEntry).
    AbstractMapEntry* findEntry(const std::string& name);
    // Dump of the entries without the class header (used by SimplyTypedMap).
    std::ostream& dumpEntries(std::ostream& out) const;

private:
    // Makes the table this map's alone before a write.
    void detach();
    // Whether this is a plain EntryMap or SimplyTypedMap: no subclass
    // overrides the operations that the shortcuts bypass.
    bool writesUnobserved() const;
    // Adds the entries of another map's table; an empty map shares the table.
    // Same result as addModifyEntry per entry, in one ordered pass.
    void mergeEntries(const entry_map_t& source);
    void shareOrAdd(const entry_map_ptr_t& source);

    entry_map_ptr_t m_entries;
};

VEMOPRINT_API std::ostream& operator<<(std::ostream& out, const EntryMap& map);
