// Component interface of the template tree: builds the tree from the page
// description and assigns the data items of a run to template instances.
//
// Contract: createTemplateTree once, then per run prepareDataAssignment,
// assignDataItem per item and finalizeDataAssignment; assignDataItem and
// finalizeDataAssignment without a prepared pass throw IllegalStateException,
// as does prepareDataAssignment without a tree. getRootTemplate and
// getTemplateForId replace what out held and answer whether it is set.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

class AbstractDataItem;
class DataItemId;
class FormatEngineState;
class XDConfig;

class FormatTemplateTreeFactory : public XMLConfigComponent {
public:
    typedef vemo::print::formatting::templates::indexed::FormatTemplateAbstract template_t;

    ~FormatTemplateTreeFactory() override {}

    virtual void assignDataItem(BaseIntrusivePtr<AbstractDataItem> item) = 0;
    virtual void createTemplateTree(XDConfig* root) = 0;
    virtual void finalizeDataAssignment() = 0;
    virtual bool getRootTemplate(BaseIntrusivePtr<template_t>& out) = 0;
    virtual bool getTemplateForId(BaseIntrusivePtr<DataItemId> id, BaseIntrusivePtr<template_t>& out) = 0;
    virtual void prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> state) = 0;
};
