// Component interface of input iterators: feeds the data items of a run's
// data item set to the template tree.
//
// Contract: iterate is called once per run with the run's engine state (held
// by a BaseIntrusivePtr), the request's data item set and the engine's
// template-tree factory (may be null: nothing is assigned then).
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

class AbstractDataItemSet;
class FormatEngineState;
class FormatTemplateTreeFactory;

class FormatAbstractIterator : public XMLConfigComponent {
public:
    ~FormatAbstractIterator() override {}

    virtual void iterate(FormatEngineState* state, BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet,
                         FormatTemplateTreeFactory* templateTreeFactory) = 0;
};
