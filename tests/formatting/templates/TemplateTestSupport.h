// Helpers of the template-tree tests: a parsed page description, the global
// object factory with the engine's classes, data items and CSV-backed sets,
// a run state with root context and root node, one whole build-assign-render
// pass, and a printer of the output node tree.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/synthetic/CsvDataSource.h"
#include "data/synthetic/DataItemSetSynthetic.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDVorlage.h"
#include "formatting/FormatEngineRegistration.h"
#include "formatting/FormatEngineState.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "support/LogLineSupport.h"
#include "util/ObjectFactory.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace templatetest {

namespace indexed = vemo::print::formatting::templates::indexed;

// A page description parsed from text; the parser keeps the elements alive.
class PageDescription {
public:
    explicit PageDescription(const std::string& xml) : parser(new XDParser()) {
        parser->parseString(xml, "ISO-8859-15");
        root = parser->getConfigurationRoot();
    }
    BaseIntrusivePtr<XDParser> parser;
    XDConfig* root = nullptr;
};

// A document with the given formats and running data below <laufdaten ID="wurzel">.
inline std::string document(const std::string& laufdaten, const std::string& vorlagen = std::string()) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><formatvorlagen>" + vorlagen +
           "</formatvorlagen><laufdaten ID=\"wurzel\">" + laufdaten + "</laufdaten></vemoprint>";
}

// Installs a fresh global objectFactory with the engine's classes.
class FormattingFactoryScope {
public:
    FormattingFactoryScope() : m_previous(objectFactory) {
        objectFactory = new ObjectFactory("Allocator");
        vemoprint_formatting_init(objectFactory);
    }
    ~FormattingFactoryScope() {
        delete objectFactory;
        objectFactory = m_previous;
    }
    FormattingFactoryScope(const FormattingFactoryScope&) = delete;
    FormattingFactoryScope& operator=(const FormattingFactoryScope&) = delete;

private:
    ObjectFactory* m_previous;
};

// A data item with the given id and properties.
class ItemBuilder {
public:
    explicit ItemBuilder(const std::string& id) : m_id(id), m_properties(new vemo::util::VemoTypedMap()) {}
    ItemBuilder& withInt(const std::string& name, int value) {
        m_properties->insert<int>(name, value, true);
        return *this;
    }
    ItemBuilder& withUnsigned(const std::string& name, unsigned value) {
        m_properties->insert<unsigned>(name, value, true);
        return *this;
    }
    ItemBuilder& withString(const std::string& name, const std::string& value) {
        m_properties->insert<std::string>(name, value, true);
        return *this;
    }
    BaseIntrusivePtr<AbstractDataItem> build() const {
        BaseIntrusivePtr<DataItemId> id(new vemo::print::data::DataItemIdString(m_id));
        return BaseIntrusivePtr<AbstractDataItem>(new DataItemMapEntryBased(id, m_properties));
    }

private:
    std::string m_id;
    boost::shared_ptr<vemo::util::VemoTypedMap> m_properties;
};

inline BaseIntrusivePtr<AbstractDataItem> item(const std::string& id) { return ItemBuilder(id).build(); }

// The data item set of CSV text, ids from "property.feld.kennung".
class CsvSet {
public:
    explicit CsvSet(const std::string& text) {
        BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
        ids->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
        BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(new DataItemSetIdSteuerfall(&steuerfall));
        set = new vemo::print::data::synthetic::DataItemSetSynthetic(setId, ids, CsvDataSource::createFromText(text));
    }
    std::vector<BaseIntrusivePtr<AbstractDataItem> > items() const {
        AbstractDataItemSet::item_iterator_t* raw = nullptr;
        set->allDataItems(&raw);
        BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> iterator(raw);
        std::vector<BaseIntrusivePtr<AbstractDataItem> > out;
        while (iterator->hasNext()) {
            out.push_back(iterator->getNext());
        }
        return out;
    }
    vemo::data::VEmOSteuerFallBase steuerfall;
    BaseIntrusivePtr<AbstractDataItemSet> set;
};

// An engine state as the engine hands it to the renderer: a root context and
// a root output node.
class RunState {
public:
    RunState() {
        std::string unterfallart = "ESt";
        state = new FormatEngineState(unterfallart);
        state->newAndPushContext("_rootContext_", false);
        BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(state->contextStack.front()));
        rootNode = new OutputNode(snapshot, OutputNode::CONTAINER_BEGIN_NODE);
        state->outputNodes.push_front(rootNode);
    }
    BaseIntrusivePtr<indexed::FormatTemplateContext> context() const {
        BaseIntrusivePtr<indexed::FormatTemplateContext> out;
        indexed::FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(state, out);
        return out;
    }
    BaseIntrusivePtr<FormatEngineState> state;
    BaseIntrusivePtr<OutputNode> rootNode;
};

// A tree built from a page description and fed with data items.
class AssignedTree {
public:
    explicit AssignedTree(const std::string& xml) : page(xml), tree(new indexed::FormatTemplateTreeIndexed()) {
        tree->createTemplateTree(page.root);
    }
    void assign(const std::vector<BaseIntrusivePtr<AbstractDataItem> >& items) {
        tree->prepareDataAssignment(run.state);
        for (const BaseIntrusivePtr<AbstractDataItem>& i : items) {
            tree->assignDataItem(i);
        }
        tree->finalizeDataAssignment();
    }
    // Renders the tree with a fresh renderer and the page description's finder.
    bool render(BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed> renderer =
                    BaseIntrusivePtr<indexed::FormatTemplateRendererIndexed>()) {
        if (!renderer) {
            renderer = new indexed::FormatTemplateRendererIndexed();
        }
        BaseIntrusivePtr<FormatFinder> finder(new FormatFinder());
        finder->init(page.root);
        BaseIntrusivePtr<indexed::FormatTemplateAbstract> root;
        tree->getRootTemplate(root);
        return renderer->renderTemplate(root, run.state, BaseIntrusivePtr<FormatAbstractFinder>(finder.get()));
    }
    PageDescription page;
    BaseIntrusivePtr<indexed::FormatTemplateTreeIndexed> tree;
    RunState run;
};

// One line per node below node (not node itself), indented by depth:
// "<type> <context name> [<format id>] <name>=<value> ..." for the named
// variables the node's context holds.
inline void printNodes(OutputNode* node, const std::vector<std::string>& variables, int depth, std::ostream& out) {
    for (const BaseIntrusivePtr<OutputNode>& child : node->children) {
        out << std::string(2 * depth, ' ') << (child->type == OutputNode::COMPLEX ? "COMPLEX" : "OTHER") << " "
            << child->context->getName();
        XDVorlage* format = child->getFormatInfo();
        out << " [" << (format != nullptr ? format->getId() : std::string("-")) << "]";
        for (const std::string& name : variables) {
            std::string value;
            if (child->context->getStringVariable(name, value)) {
                out << " " << name << "=" << value;
            }
        }
        out << "\n";
        printNodes(child.get(), variables, depth + 1, out);
    }
}

inline std::string printTree(OutputNode* root, const std::vector<std::string>& variables = {}) {
    std::ostringstream out;
    printNodes(root, variables, 0, out);
    return out.str();
}

using vemo::test::hasLine;

} // namespace templatetest
