// A SimplyTypedMap offered as a substitution lookup.
//
// Contract: shares the viewed map for its lifetime. A string entry is found;
// an entry of another type throws IllegalArgumentException (from the map).
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"
#include "util/StringFormatMap.h"

class SimplyTypedMapAsStringFormatMap : public StringFormatMap {
public:
    explicit SimplyTypedMapAsStringFormatMap(BaseIntrusivePtr<SimplyTypedMap> map);
    ~SimplyTypedMapAsStringFormatMap() override;
    bool getStringEntryFor(const std::string& name, std::string& value) override;
    bool hasEntryFor(const std::string& name) override;
    bool getValueFor(const std::string& name, std::string& value, bool& literal) override;

private:
    BaseIntrusivePtr<SimplyTypedMap> m_map;
};
