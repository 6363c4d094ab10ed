// Overrides parameters of a configurable component before they are handed
// to it. Exported for the host; nothing in the component creates one.
//
// Contract: setParameterOverride records name -> value (a second call for
// the same name replaces the value). tweakParameters sets every override as a
// string variable in the map (replacing an entry of any type), in name order,
// then calls component->setParameters(map), so the component shares the map.
// A null map gets a new empty one; a null component only changes the map.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/Export.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponent.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace util {

class VEMOPRINT_API ParameterTweaker : public BaseObject {
public:
    explicit ParameterTweaker(const std::string& name);
    ~ParameterTweaker() override;

    virtual void tweakParameters(BaseIntrusivePtr<SimplyTypedMap> parameters, XMLConfigComponent* component);

    void setParameterOverride(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& getParameterOverrides() const { return m_overrides; }
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
    std::map<std::string, std::string> m_overrides;
};

} // namespace util
} // namespace print
} // namespace vemo
