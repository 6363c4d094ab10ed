// Services of a run, kept by name.
//
// Contract: addService stores a service under a name, replacing (and
// releasing) one stored there before. getService<T> finds a service by name
// and hands it out only when it is of class T. The manager shares its
// services with the callers; it releases them when destroyed.
#pragma once

#include "data/AbstractService.h"
#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace util {

class ServiceManager : public XMLConfigComponent {
public:
    ServiceManager();
    ~ServiceManager() override;

    virtual void addService(const std::string& name, BaseIntrusivePtr<AbstractService>& service);

    // Not registered: false, out unchanged. Registered: out = the service
    // when it is a T, otherwise empty; returns whether out is set.
    template <class T>
    bool getService(const std::string& name, BaseIntrusivePtr<T>& out) {
        std::map<std::string, BaseIntrusivePtr<AbstractService> >::iterator it = services.find(name);
        if (it == services.end()) {
            return false;
        }
        out = dynamic_cast<T*>(it->second.get());
        return !out.isNull();
    }

protected:
    std::map<std::string, BaseIntrusivePtr<AbstractService> > services;
};

} // namespace util
} // namespace print
} // namespace vemo
