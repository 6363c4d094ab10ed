#include "util/ParameterTweaker.h"

namespace vemo {
namespace print {
namespace util {

ParameterTweaker::ParameterTweaker(const std::string& name) : m_name(name) {}

ParameterTweaker::~ParameterTweaker() {}

void ParameterTweaker::setParameterOverride(const std::string& name, const std::string& value) {
    m_overrides[name] = value;
}

void ParameterTweaker::tweakParameters(BaseIntrusivePtr<SimplyTypedMap> parameters, XMLConfigComponent* component) {
    if (!parameters) {
        parameters = new SimplyTypedMap();
    }
    for (std::map<std::string, std::string>::const_iterator it = m_overrides.begin(); it != m_overrides.end(); ++it) {
        parameters->setStringVariable(it->first, it->second);
    }
    if (component != nullptr) {
        component->setParameters(parameters);
    }
}

} // namespace util
} // namespace print
} // namespace vemo
