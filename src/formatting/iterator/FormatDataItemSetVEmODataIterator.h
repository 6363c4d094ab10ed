// The standard input iterator: assigns every data item of the set, in the
// set's order, to the template tree, except the ids listed in the component
// parameter "ignoriereFeldkennungen" (comma list) and, while a first-page
// printout is requested, the items marked as not belonging on the first page.
//
// Contract: as FormatAbstractIterator. A null set, a set without item
// iterator and a null template-tree factory end the call with a log line.
// Exceptions of the tree, the set and the typed maps pass through (the item
// iterator is released all the same). Ignored ids are collected at every
// iterate and never forgotten by the same object.
#pragma once

#include "formatting/iterator/FormatAbstractIterator.h"
#include "util/Export.h"
#include "util/ObjectAllocator.h"

#include <set>
#include <string>

class FormatDataItemSetVEmODataIterator : public FormatAbstractIterator {
public:
    VEMOPRINT_API static const std::string CONFIG_IGNORE_IDS; // "ignoriereFeldkennungen"

    FormatDataItemSetVEmODataIterator();
    ~FormatDataItemSetVEmODataIterator() override;

    void iterate(FormatEngineState* state, BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet,
                 FormatTemplateTreeFactory* templateTreeFactory) override;
    // Adds the ids of the parameter "ignoriereFeldkennungen" to ignoredIds.
    void evaluateConfigParameters();

    const std::set<std::string>& getIgnoredIds() const { return ignoredIds; }

private:
    std::set<std::string> ignoredIds;
};

class AllocatorFormatDataItemSetVEmODataIterator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatDataItemSetVEmODataIterator(); }
};
