#include "formatting/templates/indexed/FormatTemplateGroup.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateGroup::~FormatTemplateGroup() {}

void FormatTemplateGroup::addChild(BaseIntrusivePtr<FormatTemplateAbstract> child) {
    if (child) {
        children.push_back(child);
    }
}

void FormatTemplateGroup::getAllChildren(child_iterator_impl_t** out) {
    if (out != nullptr) {
        *out = new child_iterator_impl_t(children.begin(), this);
    }
}

bool FormatTemplateGroup::hasNextInIteration(position_t& position, child_iterator_t*) {
    return position != children.end();
}

BaseIntrusivePtr<FormatTemplateAbstract> FormatTemplateGroup::getNextOfIteration(position_t& position,
                                                                                 child_iterator_t*) {
    if (position == children.end()) {
        return BaseIntrusivePtr<FormatTemplateAbstract>();
    }
    BaseIntrusivePtr<FormatTemplateAbstract> child = *position;
    ++position;
    return child;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
