// Small stand-ins for the data side: items over property maps, a set over a
// vector of items and a template-tree factory that records the assignment.
#pragma once

#include "data/AbstractDataItemIdFactory.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "formatting/FormatEngineState.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "util/IllegalStateException.h"

#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace doubles {

inline BaseIntrusivePtr<AbstractDataItem> item(const std::string& id) {
    boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
    return new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(id), properties);
}

inline BaseIntrusivePtr<AbstractDataItem> itemWithFirstPage(const std::string& id, bool ersteSeite) {
    boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
    properties->insert<bool>("property.feld.ersteSeiteFeld", ersteSeite);
    return new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(id), properties);
}

class TextSetId : public DataItemSetId {
public:
    explicit TextSetId(const std::string& text) : text_(text) {}
    bool isEqual(const AbstractDataId* other) const override { return other == this; }
    uint32_t hashCode() const override { return 0; }
    const std::string& toString() const override { return text_; }

private:
    std::string text_;
};

// Hands out its items in order (null entries included); counts its live iterators.
class VectorDataItemSet : public AbstractDataItemSet {
public:
    typedef std::vector<BaseIntrusivePtr<AbstractDataItem> > items_t;

    class Iterator : public item_iterator_t {
    public:
        Iterator(const items_t& items, int& live) : items_(items), pos_(0), live_(live) { ++live_; }
        ~Iterator() override { --live_; }
        bool hasNext() override { return pos_ < items_.size(); }
        BaseIntrusivePtr<AbstractDataItem> getNext() override { return items_[pos_++]; }

    private:
        items_t items_;
        size_t pos_;
        int& live_;
    };

    explicit VectorDataItemSet(const items_t& items, bool offersIterator = true)
        : AbstractDataItemSet(new AbstractDataItemIdFactory()), items_(items), offers_(offersIterator) {}
    void allDataItems(item_iterator_t** out) override {
        *out = offers_ ? new Iterator(items_, liveIterators) : nullptr;
    }
    bool getDataItem(BaseIntrusivePtr<DataItemId>&, BaseIntrusivePtr<AbstractDataItem>&) override { return false; }
    BaseIntrusivePtr<DataItemSetId> getId() const override { return new TextSetId("SET-7"); }

    int liveIterators = 0;

private:
    items_t items_;
    bool offers_;
};

// Records the data-assignment calls as text; can throw at a given item id.
class RecordingTreeFactory : public FormatTemplateTreeFactory {
public:
    void assignDataItem(BaseIntrusivePtr<AbstractDataItem> dataItem) override {
        const std::string id = dataItem->getId()->toString();
        if (id == throwAt) {
            throw IllegalStateException("assign failed", __FILE__, __LINE__);
        }
        calls.push_back("assign " + id);
    }
    void createTemplateTree(XDConfig*) override {}
    void finalizeDataAssignment() override { calls.push_back("finalize"); }
    bool getRootTemplate(BaseIntrusivePtr<template_t>& out) override {
        out.reset();
        return false;
    }
    bool getTemplateForId(BaseIntrusivePtr<DataItemId>, BaseIntrusivePtr<template_t>& out) override {
        out.reset();
        return false;
    }
    void prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> state) override {
        calls.push_back(state ? "prepare" : "prepare without state");
    }

    std::vector<std::string> calls;
    std::string throwAt;
};

} // namespace doubles
