// Base of the per-index-value variable sets of indexed static content.
#pragma once

#include "util/BaseObject.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class IndexedVariablesAbstract : public BaseObject {
public:
    ~IndexedVariablesAbstract() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
