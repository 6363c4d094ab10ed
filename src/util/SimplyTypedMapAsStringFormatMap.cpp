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

bool SimplyTypedMapAsStringFormatMap::hasEntryFor(const std::string& name) {
    std::string scratch;
    return getStringEntryFor(name, scratch);
}
