// Base of the select and update strategies: the template that owns the
// strategy, as a plain pointer (the template holds the strategy counted).
//
// Contract: a new strategy has no associated template; the template sets
// itself when it receives the strategy. Held by BaseIntrusivePtr.
#pragma once

#include "util/BaseObject.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateAbstract;

class FormatTemplateStrategyAbstract : public BaseObject {
public:
    FormatTemplateStrategyAbstract() : associatedTemplate(nullptr) {}
    ~FormatTemplateStrategyAbstract() override {}

    virtual void setAssociatedTemplate(FormatTemplateAbstract* templ) { associatedTemplate = templ; }
    FormatTemplateAbstract* getAssociatedTemplate() const { return associatedTemplate; }

protected:
    FormatTemplateAbstract* associatedTemplate;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
