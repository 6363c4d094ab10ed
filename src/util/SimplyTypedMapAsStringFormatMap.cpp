/*
 * Answers substitution lookups from a shared SimplyTypedMap; with a null map it reports each name
 * as missing.
 */
#include "util/SimplyTypedMapAsStringFormatMap.h"

SimplyTypedMapAsStringFormatMap::SimplyTypedMapAsStringFormatMap(BaseIntrusivePtr<SimplyTypedMap> map)
    : m_map(map) {}

SimplyTypedMapAsStringFormatMap::~SimplyTypedMapAsStringFormatMap() {}

bool SimplyTypedMapAsStringFormatMap::getStringEntryFor(const std::string& name, std::string& value) {
    if (!m_map) {
        return false;
    }
    return m_map->getStringVariable(name, value);
}

bool SimplyTypedMapAsStringFormatMap::getValueFor(const std::string& name, std::string& value, bool& literal) {
    // Preset because the map leaves the flag untouched for a missing name.
    literal = false;
    if (!m_map) {
        return false;
    }
    return m_map->getStringVariable(name, value, literal);
}

// Uses the string lookup, so an entry of another type throws here too.
bool SimplyTypedMapAsStringFormatMap::hasEntryFor(const std::string& name) {
    std::string scratch;
    return getStringEntryFor(name, scratch);
}
