// Update strategy of indexed blocks: one indexed block instance per template,
// filed under the template's id; inside a group it answers the per-value
// group of the data item, so that the block's children get one instance per
// index value.
//
// Contract: without index feature both forms throw IllegalStateException
// before anything is filed. In a group: an instance of another kind under the
// block's id throws IllegalStateException; an item without a readable index
// value gives false with out empty (the block instance is made all the same).
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"
#include "util/ObjectAllocator.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateInstanceGroupIndexed;

class FormatTemplateUpdateStrategyIndexed : public FormatTemplateUpdateStrategy {
public:
    FormatTemplateUpdateStrategyIndexed();
    ~FormatTemplateUpdateStrategyIndexed() override;

    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    bool getInstance(BaseIntrusivePtr<FormatTemplateContext> context,
                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) override;
    virtual BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature();
    virtual void setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);

    // A new indexed block instance (count 0) of the associated template.
    FormatTemplateInstanceGroupIndexed* createInstance(const std::string& id);

private:
    void requireIndexFeature() const;
    std::string templateId() const;

    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
};

class AllocatorFormatTemplateUpdateStrategyIndexed : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateUpdateStrategyIndexed(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
