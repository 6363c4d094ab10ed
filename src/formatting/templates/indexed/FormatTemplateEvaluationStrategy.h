// Callback interface that a select strategy's evaluate receives from the
// renderer: renders a leaf instance or a group instance with its children.
#pragma once

#include "util/BaseIntrusivePtr.h"

class FormatEngineState;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateContext;
class FormatTemplateInstanceAbstract;

class FormatTemplateEvaluationStrategy : public BaseObject {
public:
    ~FormatTemplateEvaluationStrategy() override {}

    virtual bool evaluateInstance(BaseIntrusivePtr<FormatEngineState>& state,
                                  BaseIntrusivePtr<FormatTemplateContext>& context,
                                  BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) = 0;
    virtual bool evaluateGroupInstance(BaseIntrusivePtr<FormatEngineState>& state,
                                       BaseIntrusivePtr<FormatTemplateContext>& context,
                                       BaseIntrusivePtr<FormatTemplateInstanceAbstract>& instance) = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
