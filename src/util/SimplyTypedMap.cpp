/*
 * Puts typed access on top of EntryMap, which holds the entries. The setters wrap a value in a new
 * PrimitiveMapEntry and hand it to addModifyEntry; the getters go through getVariable, which
 * checks presence, type id and entry class before a value is read. Listing the entries works
 * differently: getEntryInfoIterator captures the table and a position in it, and
 * hasNextInIteration and getNextOfIteration advance on that captured state, not on the map's
 * current table. The class adds no fields of its own, so copying is left to EntryMap.
 */
#include "util/SimplyTypedMap.h"

#include "util/BasicIteratorImplementation.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"

#include <utility>

SimplyTypedMap::SimplyTypedMap() {}

SimplyTypedMap::SimplyTypedMap(const SimplyTypedMap& other) : EntryMap(other) {}

SimplyTypedMap& SimplyTypedMap::operator=(const SimplyTypedMap& other) {
    EntryMap::operator=(other);
    return *this;
}

SimplyTypedMap::~SimplyTypedMap() {}

std::ostream& SimplyTypedMap::dump(std::ostream& out) const {
    dumpHeader(out, "SimplyTypedMap");
    out << "dump of entries:>>";
    EntryMap::dump(out);
    out << "<<" << std::endl;
    return out;
}

void SimplyTypedMap::addModifyEntries(SimplyTypedMap* other) {
    if (other == nullptr) {
        return;
    }
    if (other == this) {
        VEMOPRINT_LOG_ERROR(256, "Aufruf dieser Methode via \"this\" ist ungueltig!");
        return;
    }
    // The qualified call runs the base version directly instead of dispatching virtually, and the
    // cast picks its overload for EntryMap pointers.
    EntryMap::addModifyEntries(static_cast<EntryMap*>(other));
}

namespace {

// Takes the number over without translating it, so the ids that entries return from getType() must
// agree with the ENTRY_TYPE_ values. Any other number is logged and becomes ENTRY_TYPE_UNKNOWN,
// which keeps unlisted values out of entry_type_t.
SimplyTypedMap::entry_type_t knownEntryType(int32_t type) {
    switch (type) {
    case SimplyTypedMap::ENTRY_TYPE_INT:
    case SimplyTypedMap::ENTRY_TYPE_UNSIGNED:
    case SimplyTypedMap::ENTRY_TYPE_STRING:
        return static_cast<SimplyTypedMap::entry_type_t>(type);
    default:
        VEMOPRINT_LOG_FATAL(256, "Nicht unterstuetzter Eintragstyp mit Typ-id= %u - wird auf UNKNOWN gesetzt",
                            static_cast<unsigned>(type));
        return SimplyTypedMap::ENTRY_TYPE_UNKNOWN;
    }
}

} // namespace

bool SimplyTypedMap::getEntryInfo(const std::string& name, entry_info_t& out) {
    // The smart pointer keeps the entry alive while its type is read.
    BaseIntrusivePtr<AbstractMapEntry> entry;
    if (!getEntry(name, entry)) {
        return false;
    }
    out.first = name;
    out.second = knownEntryType(entry->getType());
    return true;
}

void SimplyTypedMap::getEntryInfoIterator(BasicIterator<entry_info_t>** out) {
    // Checked before anything is allocated, since without out nobody could take over the new
    // iterator.
    if (out == nullptr) {
        return;
    }
    iteration_state_t start;
    // Fetched once, so that position and the later comparison with end() belong to the same table;
    // iterators of different containers must not be compared.
    start.table = getEntryMap();
    start.position = start.table->begin();
    *out = new BasicIteratorImplementation<entry_info_t, iteration_state_t, SimplyTypedMap>(start, this);
}

bool SimplyTypedMap::hasNextInIteration(iteration_state_t& state, BasicIterator<entry_info_t>* /*iterator*/) {
    return state.position != state.table->end();
}

SimplyTypedMap::entry_info_t SimplyTypedMap::getNextOfIteration(iteration_state_t& state,
                                                                BasicIterator<entry_info_t>* /*iterator*/) {
    // Calling past the end is allowed: it gives an empty name with ENTRY_TYPE_UNKNOWN and leaves
    // the position where it is.
    if (state.position == state.table->end()) {
        return entry_info_t(std::string(), ENTRY_TYPE_UNKNOWN);
    }
    entry_info_t info(state.position->first, ENTRY_TYPE_UNKNOWN);
    // A name whose entry pointer is null is still listed, as ENTRY_TYPE_UNKNOWN and without the
    // fatal log line of knownEntryType.
    if (state.position->second) {
        info.second = knownEntryType(state.position->second->getType());
    }
    ++state.position;
    return info;
}

void SimplyTypedMap::setStringVariable(const std::string& name, std::string value) {
    addModifyEntry(static_cast<AbstractMapEntry*>(new PrimitiveMapEntry(name, std::move(value))));
}

void SimplyTypedMap::setLiteralStringVariable(const std::string& name, std::string value) {
    // The third argument marks the whole entry as literal, which getStringVariable later reports
    // through isLiteral().
    addModifyEntry(static_cast<AbstractMapEntry*>(new PrimitiveMapEntry(name, std::move(value), true)));
}

void SimplyTypedMap::setLiteralStringVariable(const std::string& name, const std::string& prefix, std::string value) {
    if (prefix.empty()) {
        setLiteralStringVariable(name, std::move(value));
        return;
    }
    // The entry itself is stored as ordinary text, because a literal entry would also keep the
    // variables in prefix from being substituted. Only the part added by LiteralText::append is
    // protected.
    std::string text = prefix;
    LiteralText::append(text, value);
    setStringVariable(name, std::move(text));
}

void SimplyTypedMap::setIntVariable(const std::string& name, int value) {
    addModifyEntry(BaseIntrusivePtr<AbstractMapEntry>(new PrimitiveMapEntry(name, value)));
}

void SimplyTypedMap::setUnsignedVariable(const std::string& name, unsigned value) {
    addModifyEntry(BaseIntrusivePtr<AbstractMapEntry>(new PrimitiveMapEntry(name, value)));
}

// Separates three outcomes: a missing name gives null, an entry of another type throws
// IllegalArgumentException, and an entry with the right type id but another class throws
// IllegalStateException. The result is a plain pointer that takes no share in the entry, so read
// it before the name is set again.
PrimitiveMapEntry* SimplyTypedMap::getVariable(const std::string& name, AbstractMapEntry::entryType_t type) {
    AbstractMapEntry* entry = findEntry(name);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->getType() != type) {
        // The id in the message is the requested type, not the stored one.
        throw IllegalArgumentException(
            vemo::util::getFormattedString(1024, "Variable named\"%s\" is not of type with id=%u", name.c_str(),
                                           static_cast<unsigned>(type)),
            __FILE__, __LINE__);
    }
    // The type id alone does not prove the class, so the conversion is checked before the pointer
    // is handed out.
    PrimitiveMapEntry* primitive = PrimitiveMapEntry::from(entry);
    if (primitive == nullptr) {
        throw IllegalStateException(
            vemo::util::getFormattedString(
                1024,
                "Variable named \"%s\" has type id=%u. Therefor an instance of PrimitiveMapEntry was expected but "
                "not found!",
                name.c_str(), static_cast<unsigned>(type)),
            __FILE__, __LINE__);
    }
    return primitive;
}

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& out) {
    bool literal = false;
    return getStringVariable(name, out, literal);
}

// For a missing name literal keeps its old value just as out does, so callers set it to false
// beforehand.
bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& out, bool& literal) {
    VEMOPRINT_TRACE_ENTER("SimplyTypedMap::getStringVariable");
    PrimitiveMapEntry* entry = getVariable(name, AbstractMapEntry::TYPE_STRING);
    if (entry != nullptr) {
        entry->getValue(out);
        literal = entry->isLiteral();
    }
    VEMOPRINT_TRACE_LEAVE("SimplyTypedMap::getStringVariable");
    return entry != nullptr;
}

bool SimplyTypedMap::getPrintedStringVariable(const std::string& name, std::string& out) {
    if (!getStringVariable(name, out)) {
        return false;
    }
    // Tested first so that text without dropped bytes is not rebuilt.
    if (LiteralText::hasDropped(out)) {
        out = LiteralText::withoutDropped(out);
    }
    return true;
}

bool SimplyTypedMap::getIntVariable(const std::string& name, int& out) {
    VEMOPRINT_TRACE_ENTER("SimplyTypedMap::getIntVariable");
    PrimitiveMapEntry* entry = getVariable(name, AbstractMapEntry::TYPE_INT);
    if (entry != nullptr) {
        entry->getValue(out);
    }
    VEMOPRINT_TRACE_LEAVE("SimplyTypedMap::getIntVariable");
    return entry != nullptr;
}

bool SimplyTypedMap::getUnsignedVariable(const std::string& name, unsigned& out) {
    VEMOPRINT_TRACE_ENTER("SimplyTypedMap::getUnsignedVariable");
    PrimitiveMapEntry* entry = getVariable(name, AbstractMapEntry::TYPE_UNSIGNED);
    if (entry != nullptr) {
        entry->getValue(out);
    }
    VEMOPRINT_TRACE_LEAVE("SimplyTypedMap::getUnsignedVariable");
    return entry != nullptr;
}

// The two enums number their types differently, so a cast would be wrong: ENTRY_TYPE_INT is 1,
// which as a basic type id means string. ENTRY_TYPE_UNKNOWN also ends in the default branch and is
// logged.
vemo_print_basic_type_id_t SimplyTypedMap::entryType2BasicTypeId(entry_type_t type) {
    switch (type) {
    case ENTRY_TYPE_INT:
        return VEMO_PRINT_BASIC_TYPE_INT;
    case ENTRY_TYPE_STRING:
        return VEMO_PRINT_BASIC_TYPE_STRING;
    case ENTRY_TYPE_UNSIGNED:
        return VEMO_PRINT_BASIC_TYPE_UNSIGNED;
    default:
        VEMOPRINT_LOG_ERROR(256, "nicht unterstuetzter Typ %d als entry_info gegeben.", static_cast<int>(type));
        return VEMO_PRINT_BASIC_TYPE_INVALID;
    }
}
