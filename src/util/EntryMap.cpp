#include "util/EntryMap.h"

#include "util/PrintLog.h"

EntryMap::EntryMap() : m_entries(new entry_map_t()) {}

EntryMap::EntryMap(const EntryMap& other) : BaseObject(other), m_entries(new entry_map_t()) {
    entry_map_ptr_t source = other.m_entries;
    addModifyEntries(source);
}

EntryMap& EntryMap::operator=(const EntryMap& other) {
    if (this != &other) {
        // Keep the own table (iterators and walkers may share it); replace its content.
        entry_map_ptr_t source = other.m_entries;
        m_entries->clear();
        addModifyEntries(source);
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

void EntryMap::addModifyEntry(BaseIntrusivePtr<AbstractMapEntry> entry) {
    if (!entry) {
        return;
    }
    const std::string name = entry->getName();
    m_entries->erase(name);
    m_entries->insert(entry_map_t::value_type(name, entry));
}

void EntryMap::addModifyEntries(entry_map_ptr_t& entries) {
    VEMOPRINT_TRACE_ENTER("EntryMap::addModifyEntries");
    entry_map_ptr_t source = entries;
    if (source && source != m_entries) {
        for (entry_map_t::const_iterator it = source->begin(); it != source->end(); ++it) {
            addModifyEntry(it->second);
        }
    }
    VEMOPRINT_TRACE_LEAVE("EntryMap::addModifyEntries");
}

void EntryMap::addModifyEntries(EntryMap* other) {
    if (other == nullptr) {
        return;
    }
    if (other == this) {
        VEMOPRINT_LOG_ERROR(256, "Aufruf dieser Methode via \"this\" ist ungueltig!");
        return;
    }
    entry_map_ptr_t source = other->m_entries;
    addModifyEntries(source);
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

size_t EntryMap::getSize() const {
    return m_entries->size();
}

std::ostream& operator<<(std::ostream& out, const EntryMap& map) {
    return map.dump(out);
}
