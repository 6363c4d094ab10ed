#include "util/EntryMap.h"

#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <typeinfo>

namespace {

// The table of every map that has not been written yet; shared, so never
// changed (a write copies it first).
const EntryMap::entry_map_ptr_t& emptyTable() {
    static const EntryMap::entry_map_ptr_t table(new EntryMap::entry_map_t());
    return table;
}

} // namespace

EntryMap::EntryMap() : m_entries(emptyTable()) {}

EntryMap::EntryMap(const EntryMap& other) : BaseObject(other), m_entries(emptyTable()) {
    shareOrAdd(other.m_entries);
}

EntryMap& EntryMap::operator=(const EntryMap& other) {
    if (this != &other) {
        // A fresh table: walkers holding a share of the old one keep it unchanged.
        entry_map_ptr_t source = other.m_entries;
        m_entries = emptyTable();
        shareOrAdd(source);
    }
    return *this;
}

EntryMap::~EntryMap() {}

std::ostream& EntryMap::dump(std::ostream& out) const {
    dumpHeader(out, "EntryMap");
    return dumpEntries(out);
}

std::ostream& EntryMap::dumpEntries(std::ostream& out) const {
    out << "entries--->" << std::endl;
    entry_map_ptr_t entries = m_entries;
    for (entry_map_t::const_iterator it = entries->begin(); it != entries->end(); ++it) {
        out << "\tkey:<<" << it->first << ">>Value:<<";
        if (it->second) {
            it->second->dump(out);
        }
        out << ">>" << std::endl;
    }
    out << "<---entries" << std::endl;
    return out;
}

void EntryMap::addModifyEntry(AbstractMapEntry* entry) {
    BaseIntrusivePtr<AbstractMapEntry> held(entry);
    if (!held) {
        return;
    }
    addModifyEntry(held);
}

void EntryMap::detach() {
    if (m_entries.use_count() != 1) {
        m_entries.reset(new entry_map_t(*m_entries));
    }
}

bool EntryMap::writesUnobserved() const {
    const std::type_info& type = typeid(*this);
    return type == typeid(EntryMap) || type == typeid(SimplyTypedMap);
}

void EntryMap::addModifyEntry(BaseIntrusivePtr<AbstractMapEntry> entry) {
    if (!entry) {
        return;
    }
    detach();
    const std::string& name = entry->nameRef();
    entry_map_t::iterator at = m_entries->lower_bound(name);
    if (at != m_entries->end() && at->first == name) {
        at->second = std::move(entry);
    } else {
        m_entries->emplace_hint(at, name, std::move(entry));
    }
}

void EntryMap::mergeEntries(const entry_map_t& source) {
    bool detached = false;
    entry_map_t::iterator at;
    for (entry_map_t::const_iterator it = source.begin(); it != source.end(); ++it) {
        if (!it->second) {
            continue;
        }
        if (!detached) {
            detach();
            detached = true;
            at = m_entries->begin();
        }
        // Names come in ascending order: the place of the next one is never before this one.
        const std::string& name = it->second->nameRef();
        while (at != m_entries->end() && at->first < name) {
            ++at;
        }
        if (at != m_entries->end() && at->first == name) {
            at->second = it->second;
            ++at;
        } else {
            m_entries->emplace_hint(at, name, it->second);
        }
    }
}

void EntryMap::addModifyEntries(entry_map_ptr_t& entries) {
    VEMOPRINT_TRACE_ENTER("EntryMap::addModifyEntries");
    entry_map_ptr_t source = entries;
    if (source && source != m_entries) {
        if (writesUnobserved()) {
            mergeEntries(*source);
        } else {
            for (entry_map_t::const_iterator it = source->begin(); it != source->end(); ++it) {
                addModifyEntry(it->second);
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("EntryMap::addModifyEntries");
}

void EntryMap::shareOrAdd(const entry_map_ptr_t& source) {
    if (source && source != m_entries && m_entries->empty() && writesUnobserved()) {
        // Same content as adding entry by entry; whichever map writes first copies the table.
        VEMOPRINT_TRACE_ENTER("EntryMap::addModifyEntries");
        m_entries = source;
        VEMOPRINT_TRACE_LEAVE("EntryMap::addModifyEntries");
        return;
    }
    entry_map_ptr_t held = source;
    addModifyEntries(held);
}

void EntryMap::addModifyEntries(EntryMap* other) {
    if (other == nullptr) {
        return;
    }
    if (other == this) {
        VEMOPRINT_LOG_ERROR(256, "Aufruf dieser Methode via \"this\" ist ungueltig!");
        return;
    }
    shareOrAdd(other->m_entries);
}

bool EntryMap::hasEntry(std::string name) {
    return m_entries->find(name) != m_entries->end();
}

bool EntryMap::getEntry(std::string name, BaseIntrusivePtr<AbstractMapEntry>& out) {
    entry_map_t::const_iterator it = m_entries->find(name);
    if (it == m_entries->end()) {
        return false;
    }
    out = it->second;
    return true;
}

AbstractMapEntry* EntryMap::findEntry(const std::string& name) {
    if (writesUnobserved()) {
        entry_map_t::const_iterator it = m_entries->find(name);
        return it == m_entries->end() ? nullptr : it->second.get();
    }
    BaseIntrusivePtr<AbstractMapEntry> entry;
    return getEntry(name, entry) ? entry.get() : nullptr;
}

size_t EntryMap::getSize() const {
    return m_entries->size();
}

std::ostream& operator<<(std::ostream& out, const EntryMap& map) {
    return map.dump(out);
}
