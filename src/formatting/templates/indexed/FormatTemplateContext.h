// The instance tree of one run: the top-level instances by id and the index
// stack of the render walk. Attached to the run's engine state by the data
// assignment and read back by the renderer.
//
// Contract: addInstance refuses an id already present with
// IllegalArgumentException (the earlier instance stays). getInstance sets out
// and answers true when found, else false with out unchanged. The context
// owns its instances; nothing is removed during a run.
#pragma once

#include "formatting/templates/indexed/FormatTemplateIndexStack.h"
#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "util/BaseIntrusivePtr.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateContext : public BaseObject {
public:
    typedef std::map<std::string, BaseIntrusivePtr<FormatTemplateInstanceAbstract> > instance_map_t;

    FormatTemplateContext();
    ~FormatTemplateContext() override;

    virtual void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance);
    virtual BaseIntrusivePtr<FormatTemplateIndexStack> getIndexStack();
    bool getInstance(const std::string& id, BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out);

    const instance_map_t& getInstances() const { return instances; }

private:
    instance_map_t instances;
    BaseIntrusivePtr<FormatTemplateIndexStack> indexStack;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
