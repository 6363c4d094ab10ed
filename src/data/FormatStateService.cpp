#include "data/FormatStateService.h"

FormatStateService::FormatStateService(const std::string& serviceName) : m_serviceName(serviceName) {}

FormatStateService::~FormatStateService() {}

const std::string& FormatStateService::getServiceName() const { return m_serviceName; }
