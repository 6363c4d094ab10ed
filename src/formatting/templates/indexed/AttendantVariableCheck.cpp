/*
 * Decides whether a rendered template wants an attendant's variable that the context cannot
 * supply. findsNone first compares the names requested by the format with the entries present,
 * then searches the string entries for references that substitution left over. The names come from
 * one shared list, and askedBy keeps the result of reading a format, so a template used for many
 * items is walked once.
 */
#include "formatting/templates/indexed/AttendantVariableCheck.h"

#include "businesslogic/PropertyPublisherAttendant.h"
#include "description/xml/XDVorlage.h"
#include "output/OutputContextKeys.h"
#include "util/PrimitiveMapEntry.h"
#include "util/SimplyTypedMap.h"

#include <algorithm>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

namespace {

using vemo::print::businesslogic::PropertyPublisherAttendant;

bool isOneOf(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Adds name unless it is there already.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!isOneOf(names, name)) {
        names.push_back(name);
    }
}

// Hands found each name of names that text refers to as "${name}", until
// found answers true; whether one did.
template <class Found>
bool eachReference(const std::string& text, const std::vector<std::string>& names, Found found) {
    // The search resumes just behind the opening, not behind the closing brace, so nested openings
    // are seen. In "${a${b}" the first round reads "a${b", which is no known name, and the second
    // starts at index 3 and reads "b".
    for (std::string::size_type at = text.find("${"); at != std::string::npos; at = text.find("${", at + 2)) {
        const std::string::size_type end = text.find('}', at + 2);
        if (end == std::string::npos) {
            // Without a closing brace from here on, no later opening can have one either.
            return false;
        }
        const std::vector<std::string>::const_iterator name =
            std::find(names.begin(), names.end(), text.substr(at + 2, end - at - 2));
        if (name != names.end() && found(*name)) {
            return true;
        }
    }
    return false;
}

} // namespace

const std::vector<std::string>& AttendantVariableCheck::names() {
    // Built once at the first call and shared by all checks, so the returned reference stays valid
    // for later callers.
    static const std::vector<std::string> published = [] {
        std::vector<std::string> all = {PRINT_OUTPUT_VAR_FIELD_VALUE, PRINT_OUTPUT_VAR_FIELD_KZ,
                                        PRINT_OUTPUT_VAR_FIELD_KZVALUE, PRINT_OUTPUT_VAR_FIELD_SB,
                                        PRINT_OUTPUT_VAR_FIELD_SBKEY};
        // The field id and the ignored-Kennzahl mark come from the page description as well.
        const std::vector<std::string> given = {PropertyPublisherAttendant::MAPPING_PREFIX + "kennung",
                                                PropertyPublisherAttendant::MAPPING_PREFIX + "kennzahlIgnoriert"};
        for (const std::string& key : PropertyPublisherAttendant::getPublishableKeys()) {
            if (!isOneOf(given, key)) {
                // A publishable key may equal one of the field names above; each name is kept
                // once.
                addOnce(all, key);
            }
        }
        return all;
    }();
    return published;
}

bool AttendantVariableCheck::findsNone(XDVorlage* format, SimplyTypedMap& variables) {
    for (const std::string& name : askedBy(format)) {
        // Only the presence of an entry counts, so an entry with an empty value satisfies the
        // request.
        if (!variables.hasEntry(name)) {
            return true;
        }
    }
    EntryMap::entry_map_ptr_t table = variables.getEntryMap();
    for (EntryMap::entry_map_t::const_iterator it = table->begin(); it != table->end(); ++it) {
        // The null test comes first because the type is read through the pointer. Entries of other
        // types are passed over.
        if (!it->second || it->second->getType() != AbstractMapEntry::TYPE_STRING) {
            continue;
        }
        const PrimitiveMapEntry* entry = PrimitiveMapEntry::from(it->second.get());
        // A reference left after the substitution found no value.
        if (entry != nullptr && entry->hasReference() &&
            eachReference(entry->stringValue(), names(), [](const std::string&) { return true; })) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& AttendantVariableCheck::askedBy(XDVorlage* format) {
    // Keyed by address: a format changed after its first use would still give the names read then.
    std::map<const XDVorlage*, std::vector<std::string> >::iterator known = m_formats.find(format);
    if (known != m_formats.end()) {
        return known->second;
    }
    // Creates the empty list at once, so a null format or one asking for nothing is remembered
    // too. std::map does not move its elements on insertion, so references returned earlier stay
    // valid.
    std::vector<std::string>& asked = m_formats[format];
    if (format == nullptr) {
        return asked;
    }
    // An explicit stack replaces recursion, so deep nesting costs no call depth. The order of the
    // visit does not matter, as only the set of names counts.
    std::vector<XMLConfigObject*> pending(1, format);
    while (!pending.empty()) {
        XMLConfigObject* element = pending.back();
        pending.pop_back();
        for (const auto& attribute : element->getParameters()) {
            // An attribute may give the bare name, as in "feld.x", or embed it, as in "Nr.
            // ${feld.x}"; the first form needs the whole value to match.
            if (isOneOf(names(), attribute.second)) {
                addOnce(asked, attribute.second);
            }
            eachReference(attribute.second, names(), [&asked](const std::string& name) {
                addOnce(asked, name);
                // Answering false keeps the scan going, so all names in the attribute are gathered
                // rather than just the first.
                return false;
            });
        }
        for (const XMLConfigObject::xmlconfig_object_ptr_t& child : element->getChildren()) {
            if (child) {
                pending.push_back(child.get());
            }
        }
    }
    return asked;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
