// Template-tree factory double: builds one root template over the first
// "laufdaten" element (none without it), records the data assignment and
// hands the assigned items to the root template. The data assignment throws
// before the tree is built, or always with throwOnPrepare.
#pragma once

#include "EventLog.h"
#include "StubTemplate.h"

#include "data/AbstractDataItem.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDTagNames.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "util/IllegalStateException.h"
#include "util/ObjectAllocator.h"

#include <list>
#include <string>
#include <vector>

namespace enginedoubles {

// Stands in for the template-tree factory with a tree of at most one root template. Calls must
// come in order: createTemplateTree, prepareDataAssignment, then assignDataItem for each item,
// then finalizeDataAssignment. Two pieces of state enforce this: builtFrom shows that a tree was
// requested, and m_prepared is true only between prepare and finalize. The assigned items end up
// in the root template, where a renderer can pick them up.
class StubTemplateTreeFactory : public FormatTemplateTreeFactory {
public:
    XDConfig* builtFrom = nullptr;
    bool throwOnPrepare = false;
    std::vector<std::string> assignedIds;

    void createTemplateTree(XDConfig* root) override {
        testEventLog().push_back("tree.createTemplateTree");
        builtFrom = root;
        std::list<XDBase*> laufdaten = root->getChildrenByTagname<XDBase>(XD_TAG_NAME_laufdaten);
        // Without such an element m_root is left alone, yet builtFrom is already set, so data
        // assignment still works without a root template.
        if (!laufdaten.empty()) {
            m_root = new StubTemplate(laufdaten.front());
        }
    }
    bool getRootTemplate(BaseIntrusivePtr<template_t>& out) override {
        // The output is overwritten even on failure: without a root the caller gets a null pointer
        // together with false.
        out = m_root;
        return !out.isNull();
    }
    bool getTemplateForId(BaseIntrusivePtr<DataItemId>, BaseIntrusivePtr<template_t>&) override { return false; }
    void prepareDataAssignment(BaseIntrusivePtr<FormatEngineState>) override {
        testEventLog().push_back("tree.prepareDataAssignment");
        // The event above is logged first, so a refused preparation also appears in the log.
        if (builtFrom == nullptr || throwOnPrepare) {
            throw IllegalStateException("Inkonsistenter Zustand - Template-Baum nicht vorhanden - Abbruch", __FILE__,
                                        __LINE__);
        }
        m_prepared = true;
    }
    void assignDataItem(BaseIntrusivePtr<AbstractDataItem> item) override {
        if (!m_prepared) {
            throw IllegalStateException("Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht initialisiert - Abbruch",
                                        __FILE__, __LINE__);
        }
        // Recorded before the root is checked, so the ids show every accepted item even when no
        // template exists to hold it.
        assignedIds.push_back(item->getId()->toString());
        if (!m_root.isNull()) {
            m_root->items.push_back(item);
        }
    }
    void finalizeDataAssignment() override {
        testEventLog().push_back("tree.finalizeDataAssignment");
        // Closes the assignment; a later assignDataItem throws until prepareDataAssignment has run
        // again.
        m_prepared = false;
    }

private:
    BaseIntrusivePtr<StubTemplate> m_root;
    bool m_prepared = false;
};

class AllocatorStubTemplateTreeFactory : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new StubTemplateTreeFactory(); }
};

} // namespace enginedoubles
