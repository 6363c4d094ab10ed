/*
 * Keeps a component's name, type code and parameter map; the map is made only when someone asks
 * for one.
 */
#include "util/XMLConfigComponent.h"

XMLConfigComponent::XMLConfigComponent() : m_name("**unbekannt**"), m_typeCode(0) {}

XMLConfigComponent::~XMLConfigComponent() {}

std::string XMLConfigComponent::getName() const {
    return m_name;
}

int XMLConfigComponent::getTypeCode() const {
    return m_typeCode;
}

void XMLConfigComponent::setName(const std::string& name) {
    m_name = name;
}

void XMLConfigComponent::setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    // A null pointer clears the field, so the next getParameters call starts a fresh empty map.
    m_parameters = parameters;
}

void XMLConfigComponent::getParameters(BaseIntrusivePtr<SimplyTypedMap>& out) {
    if (!m_parameters) {
        m_parameters = new SimplyTypedMap();
    }
    out = m_parameters;
}

void XMLConfigComponent::setTypeCode(int typeCode) {
    m_typeCode = typeCode;
}
