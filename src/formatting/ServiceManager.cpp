/*
 * Keeps services in a map by name; the last one added under a name wins.
 */
#include "formatting/ServiceManager.h"

namespace vemo {
namespace print {
namespace util {

ServiceManager::ServiceManager() {}

ServiceManager::~ServiceManager() {}

void ServiceManager::addService(const std::string& name, BaseIntrusivePtr<AbstractService>& service) {
    services[name] = service;
}

} // namespace util
} // namespace print
} // namespace vemo
