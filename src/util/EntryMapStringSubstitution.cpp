#include "util/EntryMapStringSubstitution.h"

#include "util/PrimitiveMapEntry.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"

#include <utility>

namespace {

// The changed values of a walk before the first change.
class NoValues : public StringFormatMap {
public:
    bool getStringEntryFor(const std::string&, std::string&) override { return false; }
    bool hasEntryFor(const std::string&) override { return false; }
};

// Answers nothing and keeps the names it was asked for.
class AskedNames : public StringFormatMap {
public:
    bool getStringEntryFor(const std::string& name, std::string&) override {
        names.push_back(name);
        return false;
    }
    bool hasEntryFor(const std::string& name) override {
        names.push_back(name);
        return false;
    }
    std::vector<std::string> names;
};

// Values remembered per walker; enough for the global texts of a page description.
const size_t MAX_REMEMBERED_VALUES = 32;

} // namespace

EntryMapStringSubstitution::EntryMapStringSubstitution() : m_noValues(new NoValues()) {}

const EntryMapStringSubstitution::unresolved_t* EntryMapStringSubstitution::unresolved(AbstractMapEntry* entry,
                                                                                      const std::string& value) {
    for (const unresolved_t& known : m_unresolved) {
        if (known.entry.get() == entry) {
            return &known;
        }
    }
    if (m_unresolved.size() >= MAX_REMEMBERED_VALUES) {
        return nullptr;
    }
    BaseIntrusivePtr<AskedNames> asked(new AskedNames());
    unresolved_t parsed;
    parsed.entry = entry;
    parsed.ok = m_format.substitute(value, parsed.text, BaseIntrusivePtr<StringFormatMap>(asked.get()));
    parsed.names.swap(asked->names);
    m_unresolved.push_back(std::move(parsed));
    return &m_unresolved.back();
}

EntryMapStringSubstitution::~EntryMapStringSubstitution() {}

bool EntryMapStringSubstitution::substituteVariables(BaseIntrusivePtr<EntryMap>& entries,
                                                     BaseIntrusivePtr<StringFormatMap>& lookup,
                                                     bool stopAtFirstFailure) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "EntryMapStringSubstitution::substituteValuesIn");
    if (!entries) {
        VEMOPRINT_TRACE_LEAVE("EntryMapStringSubstitution::substituteValuesIn");
        return true;
    }
    BaseIntrusivePtr<EntryMap> heldEntries(entries);
    EntryMap::entry_map_ptr_t table = heldEntries->getEntryMap();
    // Made at the first change; until then the changed values answer nothing.
    BaseIntrusivePtr<SimplyTypedMap> changed;
    BaseIntrusivePtr<StringFormatMap> changedLookup(m_noValues);
    std::string substituted;
    bool result = true;

    for (EntryMap::entry_map_t::const_iterator it = table->begin(); it != table->end(); ++it) {
        if (!it->second || it->second->getType() != AbstractMapEntry::TYPE_STRING) {
            continue;
        }
        PrimitiveMapEntry* entry = PrimitiveMapEntry::from(it->second.get());
        if (entry == nullptr) {
            continue;
        }
        const std::string& value = entry->stringValue();
        if (!entry->hasReference()) {
            continue; // substitutes to itself
        }
        bool ok = false;
        bool wholeLiteral = false;
        // Before the first change, the outcome with no name known is fixed per
        // value; the lookup is asked only for the names (debug logs take the
        // long way to show every variable).
        const unresolved_t* known = (changed || debugLogger != nullptr) ? nullptr : unresolved(entry, value);
        bool full = known == nullptr;
        if (known != nullptr) {
            if (known->ok) {
                ok = true;
                substituted = known->text;
            } else if (lookup) {
                for (const std::string& name : known->names) {
                    if (lookup->hasEntryFor(name)) {
                        full = true;
                        break;
                    }
                }
            }
        }
        if (full) {
            ok = m_format.substitute(value, substituted, changedLookup, it->first, wholeLiteral);
            if (!ok && lookup) {
                ok = m_format.substitute(value, substituted, lookup, it->first, wholeLiteral);
            }
        }
        if (!ok) {
            result = false;
            if (stopAtFirstFailure) {
                break;
            }
            continue;
        }
        if (substituted != value) {
            if (!changed) {
                changed = new SimplyTypedMap();
                changedLookup = new SimplyTypedMapAsStringFormatMap(changed);
            }
            // A case value that is the whole text stays literal.
            if (wholeLiteral) {
                changed->setLiteralStringVariable(it->first, substituted);
            } else {
                changed->setStringVariable(it->first, substituted);
            }
        }
    }

    table.reset(); // a share held while writing would make the map copy its table
    if (changed) {
        heldEntries->addModifyEntries(static_cast<EntryMap*>(changed.get()));
    }
    VEMOPRINT_TRACE_LEAVE("EntryMapStringSubstitution::substituteValuesIn");
    return result;
}
