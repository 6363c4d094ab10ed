/*
 * Translates page description elements into templates by tag id and gives each template an id, an
 * update and a select strategy and its variables. Container elements recurse: createTemplate
 * builds the group, createTemplateGroup walks the children, and createTemplateGroupChild calls
 * createTemplate again and attaches the result. Fields are also entered in a map by id, which the
 * data assignment of a run shares with this component. The tree must exist before
 * prepareDataAssignment, and items are accepted only between that call and finalizeDataAssignment.
 * Tree and map outlive a run, so that the next one can start from prepareDataAssignment again.
 */
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"

#include "data/DataItemId.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDFeldmenge.h"
#include "description/xml/XDIndexierterBlock.h"
#include "description/xml/XDLaufdaten.h"
#include "description/xml/XDTagNames.h"
#include "formatting/templates/indexed/FormatTemplateDataItem.h"
#include "formatting/templates/indexed/FormatTemplateGroupIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyGeneric.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContent.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateStaticContent.h"
#include "formatting/templates/indexed/FormatTemplateStaticContentIndexed.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyNone.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyStaticContent.h"
#include "formatting/templates/strategy/select/SelectStrategyStaticBlock.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"
#include "util/PrintTraceScope.h"
#include "util/PrintUtil.h"

#include <vemo/util/StringUtils.h>

using vemo::print::description::xml::XDIndexierterBlock;
using vemo::util::getFormattedString;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

namespace {

// Tag ids of the run-data elements.
const unsigned int TAG_ID_LAUFDATEN = 4;
const unsigned int TAG_ID_BLOCK = 5;
const unsigned int TAG_ID_FELD = 9;
const unsigned int TAG_ID_FELDMENGE = 10;
const unsigned int TAG_ID_STATISCHERINHALT = 21;
const unsigned int TAG_ID_STATISCHERINHALTMZI = 22;
const unsigned int TAG_ID_VARIABLE = 23;
const unsigned int TAG_ID_TEXTVARIABLE = 24;
const unsigned int TAG_ID_VORLAGENTRIGGER = 29;
const unsigned int TAG_ID_INDEXIERTERBLOCK = 34;
const unsigned int TAG_ID_STATISCHERBLOCK = 36;
const unsigned int TAG_ID_UEBERSCHRIFT = 37;
const unsigned int TAG_ID_TEXT = 38;
const unsigned int TAG_ID_MEHRFACHANGABE = 39;

const char* const TRIM_CHARACTERS = " \t\r\n";

// The format must hold exactly two %s, filled with the tag name and then the element's own id,
// which may be empty.
void logCreation(const char* format, XDBase* element) {
    VEMOPRINT_LOG_DEBUG(1024, format, element->getTagname().c_str(), element->getId().c_str());
}

} // namespace

const char* const FormatTemplateTreeIndexed::PARAMETER_ID_PREFIX = "idGenerierungPrefix";
const char* const FormatTemplateTreeIndexed::DEFAULT_ID_PREFIX = "VEMOPRINT_GENERATED@";

FormatTemplateTreeIndexed::FormatTemplateTreeIndexed() : idPrefix(DEFAULT_ID_PREFIX), idCounter(0) {}

FormatTemplateTreeIndexed::~FormatTemplateTreeIndexed() {}

void FormatTemplateTreeIndexed::setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::setParameters");
    FormatTemplateTreeFactory::setParameters(parameters);
    std::string prefix;
    // Without the parameter the present prefix stays. The counter is not reset here, so ids made
    // after a change of prefix go on counting from the old number.
    if (parameters && parameters->getStringVariable(PARAMETER_ID_PREFIX, prefix)) {
        idPrefix = prefix;
    }
}

std::string FormatTemplateTreeIndexed::getNextTemplateId() {
    PrintTraceScope trace("FormatTemplateTreeIndexed::getNextTemplateId");
    // With the default prefix the first call gives "VEMOPRINT_GENERATED@0" and the second
    // "VEMOPRINT_GENERATED@1". The result is not compared with the ids written in the page
    // description.
    std::string id = idPrefix + vemo::util::unsigned2String(idCounter);
    ++idCounter;
    return id;
}

std::string FormatTemplateTreeIndexed::templateIdFor(XDBase* element) {
    // A number is used up only when the element has no id, so generated ids depend on the order in
    // which elements are visited.
    const std::string own = element->getId();
    return own.empty() ? getNextTemplateId() : own;
}

void FormatTemplateTreeIndexed::createTemplateTree(XDConfig* root) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createTemplateTree");
    std::list<XDLaufdaten*> laufdaten;
    if (root != nullptr) {
        laufdaten = root->getChildrenByTagname<XDLaufdaten>(XD_TAG_NAME_laufdaten);
    }
    // Returns before the reset below, so a tree built earlier would stay. If there is none,
    // prepareDataAssignment throws later on.
    if (laufdaten.empty()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("No page descriptions for dynamic content (laufdaten) available"));
        return;
    }
    rootTemplate.reset();
    BaseIntrusivePtr<FormatTemplateAbstract> noParent;
    // The result can be ignored because a group is handed out even when one of its descendants
    // failed: the root then exists without the faulty parts. The map of fields is not cleared
    // here, so in a second build the fields of the first would keep their ids.
    createTemplate(laufdaten.front(), rootTemplate, noParent);
}

// The return value and out answer different questions. True with out set means a template to
// attach; true with out empty means a valid element that has no template of its own to attach;
// false with out set means a group with a fault somewhere below, which the caller must keep but
// not attach; false with out empty means that nothing was built.
bool FormatTemplateTreeIndexed::createTemplate(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& out,
                                               BaseIntrusivePtr<FormatTemplateAbstract>& parent) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createTemplate");
    if (element == nullptr) {
        return false;
    }
    bool result = true;
    switch (element->getTagId()) {
    case TAG_ID_LAUFDATEN:
    case TAG_ID_BLOCK:
    case TAG_ID_MEHRFACHANGABE: {
        logCreation("Generiere Templategruppe fuer %s: %s", element);
        BaseIntrusivePtr<FormatTemplateGroup> group(new FormatTemplateGroup(element));
        group->setId(templateIdFor(element));
        group->setUpdateStrategy(new FormatTemplateUpdateStrategySet());
        group->setSelectStrategy(new FormatTemplateSelectStrategySet());
        // createGroup sets out even when it answers false, so the group still gets its variables
        // at the end of this method.
        result = createGroup(element, group, out);
        break;
    }
    case TAG_ID_STATISCHERBLOCK: {
        logCreation("Generiere Templategruppe fuer %s: %s", element);
        BaseIntrusivePtr<FormatTemplateGroup> group(new FormatTemplateGroup(element));
        group->setId(templateIdFor(element));
        group->setUpdateStrategy(new FormatTemplateUpdateStrategySet());
        group->setSelectStrategy(new strategy::select::SelectStrategyStaticBlock());
        result = createGroup(element, group, out);
        break;
    }
    case TAG_ID_VORLAGENTRIGGER: {
        logCreation("Generiere Template fuer %s: %s", element);
        BaseIntrusivePtr<FormatTemplateGroup> group(new FormatTemplateGroup(element));
        group->setId(templateIdFor(element));
        group->setUpdateStrategy(new FormatTemplateUpdateStrategyNone());
        group->setSelectStrategy(new FormatTemplateSelectStrategyGeneric<FormatTemplateGroup>(
            FormatTemplateInstanceAbstract::INSTANCE_TYPE_GROUP, element->getId(), 2));
        result = createGroup(element, group, out);
        break;
    }
    case TAG_ID_INDEXIERTERBLOCK:
        logCreation("Generiere indexierte Templategruppe fuer %s: %s", element);
        // Two answers come back: the return value tells whether the block could be configured at
        // all, and result whether its children were built. Only in the second case is there a
        // group to hand out, so the first leaves at once.
        if (!createIndexedGroup(element, out, result)) {
            return false;
        }
        break;
    case TAG_ID_FELD: {
        logCreation("Generiere Template fuer %s: %s", element);
        BaseIntrusivePtr<FormatTemplateAbstract> field(new FormatTemplateDataItem(element));
        field->setId(templateIdFor(element));
        field->setUpdateStrategy(new FormatTemplateUpdateStrategyField());
        field->setSelectStrategy(new FormatTemplateSelectStrategyField());
        // A field whose id is already taken is still handed out and joins the tree; it merely gets
        // no entry in the map.
        registerTemplate(element->getId(), field);
        out = field;
        break;
    }
    case TAG_ID_FELDMENGE:
        logCreation("Generiere Template fuer %s: %s", element);
        createFieldSet(element, parent);
        // createFieldSet has already attached its fields to the parent and given them their
        // variables. The empty out keeps the caller from attaching anything more and skips the
        // variable step below.
        out.reset();
        break;
    case TAG_ID_STATISCHERINHALT:
    case TAG_ID_UEBERSCHRIFT:
    case TAG_ID_TEXT: {
        logCreation("Generiere Template fuer %s: %s", element);
        BaseIntrusivePtr<FormatTemplateAbstract> content(new FormatTemplateStaticContent(element));
        content->setId(templateIdFor(element));
        content->setUpdateStrategy(new FormatTemplateUpdateStrategyStaticContent());
        content->setSelectStrategy(new FormatTemplateSelectStrategyStaticContent());
        out = content;
        break;
    }
    case TAG_ID_STATISCHERINHALTMZI: {
        logCreation("Generiere indexiertes Templates fuer %s: %s", element);
        // The index of this element is fixed by its tag and not read from the description. One
        // feature object goes to both the template and its select strategy, so the variable sets
        // and the selection refer to the same index. Its type has to be int, or setIndexFeature
        // throws.
        BaseIntrusivePtr<FormatTemplateIndexFeature> feature(new FormatTemplateIndexFeature(
            DataItemSetVEmOData::PROPERTY_MZI,
            static_cast<vemo_print_basic_type_id_t>(DataItemSetVEmOData::PROPERTY_TYPE_MZI)));
        BaseIntrusivePtr<FormatTemplateStaticContentIndexed> content(new FormatTemplateStaticContentIndexed(element));
        content->setId(templateIdFor(element));
        content->setIndexFeature(feature);
        content->setUpdateStrategy(new FormatTemplateUpdateStrategyStaticContent());
        BaseIntrusivePtr<FormatTemplateSelectStrategyStaticContentIndexed> select(
            new FormatTemplateSelectStrategyStaticContentIndexed());
        select->setIndexFeature(feature);
        content->setSelectStrategy(select);
        out = content;
        break;
    }
    case TAG_ID_VARIABLE:
    case TAG_ID_TEXTVARIABLE:
        // These elements get no template. Answering true with out empty keeps them from counting
        // as a fault of the enclosing group.
        return true;
    default:
        VEMOPRINT_LOG_ERROR(1024,
                            "Element >%s< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich - Element "
                            "wird ignoriert",
                            element->getTagname().c_str());
        // The false travels upwards through every enclosing group, so one unknown element costs
        // more than itself; see createTemplateGroup for an example.
        return false;
    }
    // Runs after the children are built, and also for a group with a failed descendant.
    if (out) {
        createAndHandleVariableAssignments(element, out, true, true);
    }
    return result;
}

bool FormatTemplateTreeIndexed::createGroup(XDBase* element, BaseIntrusivePtr<FormatTemplateGroup> group,
                                            BaseIntrusivePtr<FormatTemplateAbstract>& out) {
    std::list<XDBase*> childList = element->getChildrenPtr<XDBase>();
    std::vector<XDBase*> children(childList.begin(), childList.end());
    const bool result = createTemplateGroup(children, group);
    // Set whatever the result, because fields already registered from below this group keep it as
    // their parent. The caller decides between attaching and merely keeping it.
    out = group;
    return result;
}

bool FormatTemplateTreeIndexed::createIndexedGroup(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& out,
                                                   bool& childrenBuilt) {
    BaseIntrusivePtr<FormatTemplateGroupIndexed> group(new FormatTemplateGroupIndexed(element));
    // Taken before the checks, so a block without an id uses up a number even when it is rejected
    // below.
    group->setId(templateIdFor(element));
    const int tagId = static_cast<int>(element->getTagId());
    const char* tagName = element->getTagname().c_str();
    // The tag id alone is not enough: the strategy class names can only be read through the
    // block's own class.
    XDIndexierterBlock* block = dynamic_cast<XDIndexierterBlock*>(element);
    if (block == nullptr) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Element mit Tag-ID >%d< und Tagname >%s< ist nicht vom erwarteten Typ "
                            ">XD_TAG_ID_indexierterblock< - Element wird ignoriert",
                            tagId, tagName);
        return false;
    }
    if (objectFactory == nullptr) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Element mit Tag-ID >%d< und Tagname >%s< kann nicht vollstaendig konfiguriert werden - "
                            "Element wird ignoriert",
                            tagId, tagName);
        return false;
    }

    // The new object is held counted before the cast. If it is of the wrong class the cast gives
    // null, and the object is released on return. Two counted pointers to it are fine because the
    // count is kept in the object itself.
    BaseIntrusivePtr<BaseObject> updateObject(objectFactory->allocateObjectForClassname(block->getUpdateStrategyClass()));
    BaseIntrusivePtr<FormatTemplateUpdateStrategy> update(
        dynamic_cast<FormatTemplateUpdateStrategy*>(updateObject.get()));
    if (!update) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Element mit Tag-ID >%d< und Tagname >%s< kann nicht vollstaendig konfiguriert werden - "
                            "Element wird ignoriert",
                            tagId, tagName);
        return false;
    }
    BaseIntrusivePtr<FormatTemplateIndexFeature> feature;
    // Remembers that the update strategy already has a feature, so that an indexed select strategy
    // shares the same object instead of having the index size read again. If the update strategy
    // is not an indexed one, the feature is made for the select strategy further down.
    bool featureMade = false;
    FormatTemplateUpdateStrategyIndexed* indexedUpdate = dynamic_cast<FormatTemplateUpdateStrategyIndexed*>(update.get());
    if (indexedUpdate != nullptr) {
        featureMade = createIndexFeature(element, feature);
        indexedUpdate->setIndexFeature(feature);
    }
    group->setUpdateStrategy(update);

    // Follows the same pattern as the update strategy. A failure here drops the whole group,
    // including the update strategy already set on it.
    BaseIntrusivePtr<BaseObject> selectObject(objectFactory->allocateObjectForClassname(block->getSelectStrategyClass()));
    BaseIntrusivePtr<FormatTemplateSelectStrategy> select(
        dynamic_cast<FormatTemplateSelectStrategy*>(selectObject.get()));
    if (!select) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Element mit Tag-ID >%d< und Tagname >%s< kann nicht vollstaendig konfiguriert werden - "
                            "Element wird ignoriert",
                            tagId, tagName);
        return false;
    }
    FormatTemplateSelectStrategyIndexed* indexedSelect = dynamic_cast<FormatTemplateSelectStrategyIndexed*>(select.get());
    if (indexedSelect != nullptr) {
        if (!featureMade) {
            createIndexFeature(element, feature);
        }
        indexedSelect->setIndexFeature(feature);
    }
    group->setSelectStrategy(select);

    std::list<XDBase*> childList = element->getChildrenPtr<XDBase>();
    std::vector<XDBase*> children(childList.begin(), childList.end());
    // createTemplateGroup takes a reference to a pointer of the base group class, to which the
    // pointer to the derived class cannot bind. Both pointers count the same group.
    BaseIntrusivePtr<FormatTemplateGroup> asGroup(group);
    // Children come last on purpose: a block rejected above has registered no fields yet, so
    // nothing refers to it and it need not be kept. Once children exist, the group must be handed
    // out even if some of them failed.
    childrenBuilt = createTemplateGroup(children, asGroup);
    out = group;
    return true;
}

// Expands one element into a field template per listed id. The fields become direct children of
// the parent group, in the order of the list, with no group of their own in between.
void FormatTemplateTreeIndexed::createFieldSet(XDBase* element, BaseIntrusivePtr<FormatTemplateAbstract>& parent) {
    XDFeldmenge* fieldSet = dynamic_cast<XDFeldmenge*>(element);
    if (fieldSet == nullptr) {
        throw IllegalStateException(
            getFormattedString(1024, "Template ist als >%s< markiert aber Instanz ist von einem anderen Typ!",
                               XD_TAG_NAME_feldmenge.c_str()),
            __FILE__, __LINE__);
    }
    if (!parent) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("kein parent"));
        // Nothing is built, but createTemplate still answers true for the element, so the
        // enclosing groups are not left out because of it.
        return;
    }
    BaseIntrusivePtr<FormatTemplateGroup> group(dynamic_cast<FormatTemplateGroup*>(parent.get()));
    if (!group) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("kein group parent"));
        return;
    }
    const std::vector<std::string> ids = fieldSet->getIds();
    for (std::vector<std::string>::const_iterator it = ids.begin(); it != ids.end(); ++it) {
        // An id of blanks only counts as missing. With the default prefix and the counter at 0,
        // the entries " a " and " " give the ids "a" and "VEMOPRINT_GENERATED@0".
        std::string id = vemo::util::trim(*it, TRIM_CHARACTERS);
        if (id.empty()) {
            id = getNextTemplateId();
        }
        BaseIntrusivePtr<FormatTemplateAbstract> field(new FormatTemplateDataItem(element));
        field->setId(id);
        field->setUpdateStrategy(new FormatTemplateUpdateStrategyField());
        field->setSelectStrategy(new FormatTemplateSelectStrategyField());
        // Interpreted anew for each field, although all of them come from the same element.
        createAndHandleVariableAssignments(element, field, true, true);
        // With a repeated id the map keeps the earlier field, yet this one is still added to the
        // group below.
        registerTemplate(id, field);
        field->setParent(group);
        group->addChild(field);
    }
}

bool FormatTemplateTreeIndexed::createTemplateGroup(std::vector<XDBase*>& children,
                                                    BaseIntrusivePtr<FormatTemplateGroup>& group) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createTemplateGroup");
    bool result = true;
    // Goes on after a failure, so the remaining children are still built and their faults logged
    // in the same pass. Example: in laufdaten, block A holds block B, which holds an unknown
    // element. B fails and is kept aside by A, then A fails and is kept aside by laufdaten. A
    // sibling block C without faults is attached as usual, and the root remains although its own
    // result is false.
    for (std::vector<XDBase*>::iterator it = children.begin(); it != children.end(); ++it) {
        if (!createTemplateGroupChild(*it, group)) {
            result = false;
        }
    }
    return result;
}

bool FormatTemplateTreeIndexed::createTemplateGroupChild(XDBase* element, BaseIntrusivePtr<FormatTemplateGroup>& group) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createTemplateGroupChild");
    BaseIntrusivePtr<FormatTemplateAbstract> templ;
    BaseIntrusivePtr<FormatTemplateAbstract> parent(group);
    const bool result = createTemplate(element, templ, parent);
    // A true result with an empty templ needs no action: the element is a variable, or a field set
    // that has attached its fields itself.
    if (result && templ) {
        templ->setParent(group);
        group->addChild(templ);
    } else if (templ) {
        // Left out, yet the fields below keep it as their parent.
        discardedGroups.push_back(templ);
    }
    return result;
}

void FormatTemplateTreeIndexed::createAndHandleVariableAssignments(XDBase* element,
                                                                   BaseIntrusivePtr<FormatTemplateAbstract> templ,
                                                                   bool withAttributes, bool quiet) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createAndHandleVariableAssignments");
    // Does nothing if either side is null.
    if (templ && element != nullptr) {
        BaseIntrusivePtr<SimplyTypedMap> variables(variableInterpreter.getVariables(element, withAttributes, quiet));
        templ->addVariableAssignments(variables);
    }
}

void FormatTemplateTreeIndexed::registerTemplate(std::string id, BaseIntrusivePtr<FormatTemplateAbstract> templ) {
    // The first entry stays even if its group is later left out of the tree, so a later field with
    // the same id does not take its place. Callers get no sign of the refusal and go on using
    // their template.
    if (templatesById.find(id) != templatesById.end()) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Feld mit id=[%s] existiert mehrfach in der Seitenbeschreibung. Nur das erste Vorkommen "
                            "wird gedruckt.",
                            id.c_str());
        return;
    }
    templatesById.insert(std::make_pair(id, templ));
}

bool FormatTemplateTreeIndexed::createIndexFeature(XDBase* element, BaseIntrusivePtr<FormatTemplateIndexFeature>& feature) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::createIndexFeature");
    // Only indexed blocks carry an index size to read. Indexed static content makes its feature
    // directly in createTemplate. On each false return the caller's feature is left as it was.
    if (element == nullptr || element->getTagId() != TAG_ID_INDEXIERTERBLOCK) {
        VEMOPRINT_LOG_FATAL(1024, "Unbekanntes Element >%s< fuer Indexerstellung - Indexerstellung wird abgebrochen",
                            element != nullptr ? element->getTagname().c_str() : "");
        return false;
    }
    XDIndexierterBlock* block = dynamic_cast<XDIndexierterBlock*>(element);
    if (block == nullptr || !block->isIndexSizeSet()) {
        VEMOPRINT_LOG_ERROR(1024, "Index konnte fuer >%s< nicht ausgelesen werden!", element->getTagname().c_str());
        return false;
    }
    std::string name;
    vemo_print_basic_type_id_t type = VEMO_PRINT_BASIC_TYPE_INVALID;
    // The single index size text supplies both the name and the type of the feature. They start
    // out empty and invalid, so both are defined before the call.
    PrintUtil_extractVemoPrintType(block->getIndexSize(), name, type, "{", "}");
    feature = new FormatTemplateIndexFeature(name, type);
    return true;
}

bool FormatTemplateTreeIndexed::getRootTemplate(BaseIntrusivePtr<template_t>& out) {
    // Before a tree is built this also clears the caller's pointer.
    out = rootTemplate;
    return !out.isNull();
}

bool FormatTemplateTreeIndexed::getTemplateForId(BaseIntrusivePtr<DataItemId> id, BaseIntrusivePtr<template_t>& out) {
    // Cleared first, so a false answer never leaves an earlier template in out.
    out.reset();
    if (!id) {
        return false;
    }
    // Only fields are in this map; groups and static content are not found here, whatever their
    // id. The text form of the id has to match the registered key exactly.
    template_map_t::const_iterator it = templatesById.find(id->toString());
    if (it != templatesById.end()) {
        out = it->second;
    }
    return !out.isNull();
}

void FormatTemplateTreeIndexed::prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> state) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::prepareDataAssignment");
    BaseIntrusivePtr<template_t> root;
    if (!getRootTemplate(root)) {
        throw IllegalStateException("Inkonsistenter Zustand - Template-Baum nicht vorhanden - Abbruch", __FILE__,
                                    __LINE__);
    }
    // The assignment gets the address of the component's own map, not a copy, so the map must
    // outlive it. It does: dataAssign is declared after the map and is therefore destroyed first.
    // Calling this again before finalizeDataAssignment replaces the running assignment.
    dataAssign = new FormatTemplateTreeIndexedDataAssign(root, &templatesById);
    dataAssign->prepareDataAssignment(state);
}

void FormatTemplateTreeIndexed::assignDataItem(BaseIntrusivePtr<AbstractDataItem> item) {
    PrintTraceScope trace("FormatTemplateTreeIndexed::assignDataItem");
    // Null before the first prepareDataAssignment and again after each completed
    // finalizeDataAssignment.
    if (!dataAssign) {
        throw IllegalStateException(
            "Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht initialisiert - Abbruch", __FILE__, __LINE__);
    }
    dataAssign->assignDataItem(item);
}

void FormatTemplateTreeIndexed::finalizeDataAssignment() {
    PrintTraceScope trace("FormatTemplateTreeIndexed::finalizeDataAssignment");
    if (!dataAssign) {
        throw IllegalStateException(
            "Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht initialisiert - Abbruch", __FILE__, __LINE__);
    }
    dataAssign->finalizeDataAssignment();
    // Dropped only after the work is done. Further items are then refused until the next
    // prepareDataAssignment, and if the call above throws, the assignment stays in place.
    dataAssign.reset();
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
