#include "util/EntryMapStringSubstitution.h"

#include "util/PrimitiveMapEntry.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"

namespace {

// The changed values of a walk before the first change.
class NoValues : public StringFormatMap {
public:
    bool getStringEntryFor(const std::string&, std::string&) override { return false; }
    bool hasEntryFor(const std::string&) override { return false; }
};

} // namespace

EntryMapStringSubstitution::EntryMapStringSubstitution() : m_noValues(new NoValues()) {}

EntryMapStringSubstitution::~EntryMapStringSubstitution() {}

bool EntryMapStringSubstitution::substituteVariables(BaseIntrusivePtr<EntryMap>& entries,
                                                     BaseIntrusivePtr<StringFormatMap>& lookup,
                                                     bool stopAtFirstFailure) {
    VEMOPRINT_TRACE_ENTER("EntryMapStringSubstitution::substituteValuesIn");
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
        PrimitiveMapEntry* entry = dynamic_cast<PrimitiveMapEntry*>(it->second.get());
        if (entry == nullptr) {
            continue;
        }
        const std::string& value = entry->stringValue();
        if (!StringFormat::mayChange(value)) {
            continue; // substitutes to itself
        }
        bool ok = m_format.substitute(value, substituted, changedLookup);
        if (!ok && lookup) {
            ok = m_format.substitute(value, substituted, lookup);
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
            changed->setStringVariable(it->first, substituted);
        }
    }

    table.reset(); // a share held while writing would make the map copy its table
    if (changed) {
        heldEntries->addModifyEntries(static_cast<EntryMap*>(changed.get()));
    }
    VEMOPRINT_TRACE_LEAVE("EntryMapStringSubstitution::substituteValuesIn");
    return result;
}
