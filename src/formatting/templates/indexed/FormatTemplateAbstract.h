// A template of the template tree.
//
// Contract: a template holds no data; its instances do. It is built once per
// run by the tree component and not changed afterwards.
#pragma once

#include "formatting/templates/indexed/FormatAbstractRenderable.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateAbstract : public FormatAbstractRenderable {
public:
    ~FormatTemplateAbstract() override {}
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
