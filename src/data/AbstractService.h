// Base of every service that a ServiceManager holds by name.
//
// Contract: a configurable component without operations of its own; held by
// BaseIntrusivePtr.
#pragma once

#include "util/XMLConfigComponent.h"

namespace vemo {
namespace print {
namespace util {

class AbstractService : public XMLConfigComponent {
public:
    AbstractService();
    ~AbstractService() override;
};

} // namespace util
} // namespace print
} // namespace vemo
