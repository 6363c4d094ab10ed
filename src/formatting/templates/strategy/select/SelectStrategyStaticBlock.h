// Select strategy of static blocks ("statischerblock", "ueberschriftenfolge",
// "aufzaehlung"): a new, empty instance map on every call, rendered as a
// group; so only children that need no data print inside.
//
// Contract: at top level a template without id gives false with a FATAL
// line; inside a parent the id is not checked. evaluate logs an instance that
// is no instance map and renders nothing.
#pragma once

#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {
class FormatTemplateInstanceMap;
}

namespace strategy {
namespace select {

class SelectStrategyStaticBlock : public vemo::print::formatting::templates::indexed::FormatTemplateSelectStrategy {
public:
    typedef vemo::print::formatting::templates::indexed::FormatTemplateContext context_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract group_instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceMap map_instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateEvaluationStrategy evaluation_t;

    SelectStrategyStaticBlock();
    ~SelectStrategyStaticBlock() override;

    bool getInstance(BaseIntrusivePtr<context_t>& context, BaseIntrusivePtr<instance_t>& out) override;
    bool getInstance(BaseIntrusivePtr<context_t> context, BaseIntrusivePtr<group_instance_t> parent,
                     BaseIntrusivePtr<instance_t>& out) override;
    bool evaluate(BaseIntrusivePtr<FormatEngineState>& state, BaseIntrusivePtr<context_t>& context,
                  BaseIntrusivePtr<instance_t>& instance, BaseIntrusivePtr<evaluation_t> evaluation) override;

    bool getCastedInstance(BaseIntrusivePtr<instance_t> instance, BaseIntrusivePtr<map_instance_t>& out) const;
};

} // namespace select
} // namespace strategy
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
