// The standard template-tree component: builds the template tree from the
// first "laufdaten" child of the page description's root and hands the data
// items of a run to a data assignment.
//
// Contract: setParameters (optional, "idGenerierungPrefix"), createTemplateTree
// once, then per run prepareDataAssignment, assignDataItem per item and
// finalizeDataAssignment (see FormatTemplateTreeFactory for the failures).
// Faults of the page description are logged and the faulty element's
// top-level group is left out; an unknown strategy class and a "feldmenge"
// of the wrong class throw out of createTemplateTree. The component owns the
// tree, the map of field templates by id and every group left out (whose
// fields keep them as parents). Created by class name, held by
// BaseIntrusivePtr; one component serves one engine.
#pragma once

#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class XDBase;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateTreeIndexedDataAssign;

class FormatTemplateTreeIndexed : public FormatTemplateTreeFactory {
public:
    typedef std::map<std::string, BaseIntrusivePtr<FormatTemplateAbstract> > template_map_t;

    static const char* const PARAMETER_ID_PREFIX;  // "idGenerierungPrefix"
    static const char* const DEFAULT_ID_PREFIX;    // "VEMOPRINT_GENERATED@"

    FormatTemplateTreeIndexed();
    ~FormatTemplateTreeIndexed() override;
    FormatTemplateTreeIndexed(const FormatTemplateTreeIndexed&) = delete;
    FormatTemplateTreeIndexed& operator=(const FormatTemplateTreeIndexed&) = delete;

    // A non-string "idGenerierungPrefix" throws IllegalArgumentException.
    void setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    void assignDataItem(BaseIntrusivePtr<AbstractDataItem> item) override;
    void createTemplateTree(XDConfig* root) override;
    void finalizeDataAssignment() override;
    bool getRootTemplate(BaseIntrusivePtr<template_t>& out) override;
    bool getTemplateForId(BaseIntrusivePtr<DataItemId> id, BaseIntrusivePtr<template_t>& out) override;
    void prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> state) override;

    // The prefix followed by the counter, which then goes up by one.
    virtual std::string getNextTemplateId();
    // The template of one element into out; false when it or a descendant
    // could not be built. parent is used by "feldmenge" only.
    virtual bool createTemplate(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& out,
                                BaseIntrusivePtr<FormatTemplateAbstract>& parent);
    virtual bool createTemplateGroup(std::vector<XDBase*>& children, BaseIntrusivePtr<FormatTemplateGroup>& group);
    virtual bool createTemplateGroupChild(XDBase* element, BaseIntrusivePtr<FormatTemplateGroup>& group);
    virtual void createAndHandleVariableAssignments(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract> templ,
                                                    bool withAttributes, bool quiet);
    // The first template registered under an id keeps it (ERROR line).
    virtual void registerTemplate(std::string id, BaseIntrusivePtr<FormatTemplateAbstract> templ);
    virtual bool createIndexFeature(XDBase* element, BaseIntrusivePtr<FormatTemplateIndexFeature>& feature);

    const template_map_t& getTemplatesById() const { return templatesById; }
    const std::string& getIdPrefix() const { return idPrefix; }
    size_t getDiscardedGroupCount() const { return discardedGroups.size(); }

private:
    std::string templateIdFor(XDBase* element);
    bool createGroup(XDBase* element, BaseIntrusivePtr<FormatTemplateGroup> group,
                     BaseIntrusivePtr<FormatTemplateAbstract>& out);
    // False (out untouched) when the block cannot be configured; otherwise
    // out is the block and childrenBuilt tells whether all children were built.
    bool createIndexedGroup(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& out, bool& childrenBuilt);
    void createFieldSet(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& parent);

    template_map_t templatesById;
    BaseIntrusivePtr<FormatTemplateAbstract> rootTemplate;
    XDVariableInterpreter variableInterpreter;
    BaseIntrusivePtr<FormatTemplateTreeIndexedDataAssign> dataAssign;
    std::string idPrefix;
    uint32_t idCounter;
    std::list<BaseIntrusivePtr<FormatTemplateAbstract> > discardedGroups;
};

class AllocatorFormatTemplateTreeIndexed : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FormatTemplateTreeIndexed(); }
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
