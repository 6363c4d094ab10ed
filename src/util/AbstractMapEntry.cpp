#include "util/AbstractMapEntry.h"

#include <utility>

const uint32_t MAX_LEN_FORMAT_CONTEXT_ENTRY_NAME = 256;

AbstractMapEntry::AbstractMapEntry(const std::string& name, entryType_t type) : m_name(name), m_type(type) {}

AbstractMapEntry::AbstractMapEntry(std::string&& name, entryType_t type) : m_name(std::move(name)), m_type(type) {}

AbstractMapEntry::~AbstractMapEntry() {}

std::ostream& AbstractMapEntry::dump(std::ostream& out) const {
    dumpHeader(out, "AbstractMapEntry");
    out << "Entry name:>>" << m_name << "<< Type: >>" << static_cast<int>(m_type) << "<<" << std::endl;
    return out;
}

std::string AbstractMapEntry::getName() const {
    return m_name;
}

AbstractMapEntry::entryType_t AbstractMapEntry::getType() const {
    return m_type;
}

std::ostream& operator<<(std::ostream& out, const AbstractMapEntry& entry) {
    return entry.dump(out);
}
