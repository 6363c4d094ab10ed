/*
 * Passes the items of a data item set to the template tree as one assignment pass, leaving out
 * ignored and, for a first-page printout, unsuitable items. The ignore list is read from the
 * component parameters before anything else, then the tree, set, item iterator and state are
 * checked. Only after these checks is the pass opened, so each early return leaves the tree
 * untouched. Filtered items are dropped silently or with a debug line and do not stop the loop.
 */
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"

#include "PrintAPI.h"
#include "data/AbstractDataItemSet.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

const std::string FormatDataItemSetVEmODataIterator::CONFIG_IGNORE_IDS = "ignoriereFeldkennungen";

FormatDataItemSetVEmODataIterator::FormatDataItemSetVEmODataIterator() {}

FormatDataItemSetVEmODataIterator::~FormatDataItemSetVEmODataIterator() {}

void FormatDataItemSetVEmODataIterator::evaluateConfigParameters() {
    VEMOPRINT_TRACE_ENTER("FormatDataItemSetVEmODataIterator::evaluateConfigParameters");
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    std::string value;
    if (parameters && parameters->getStringVariable(CONFIG_IGNORE_IDS, value)) {
        VEMOPRINT_LOG_DEBUG(8196, "Zu ignorierende Feldkennungen: %s", value.c_str());
        // Adds to the set instead of replacing it: after "12,13" in one run and "14" in the next,
        // all three ids are ignored.
        PrintUtil_splitString(value, ",", ignoredIds);
    }
    VEMOPRINT_TRACE_LEAVE("FormatDataItemSetVEmODataIterator::evaluateConfigParameters");
}

void FormatDataItemSetVEmODataIterator::iterate(FormatEngineState* state,
                                                BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet,
                                                FormatTemplateTreeFactory* templateTreeFactory) {
    VEMOPRINT_TRACE_ENTER("FormatDataItemSetVEmODataIterator::iterate");
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Auswertung der Konfigurationsparameter"));
    // Runs ahead of the checks, so the ids are collected even when the call ends early.
    evaluateConfigParameters();
    if (templateTreeFactory == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Template-Baum nicht vorhanden - Abbruch der Iteration"));
        return;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Template-Baum ermittelt."));
    if (!dataItemSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein DataItemSet vorhanden - wird ignoriert"));
        return;
    }

    AbstractDataItemSet::item_iterator_t* rawItems = nullptr;
    dataItemSet->allDataItems(&rawItems);
    // Takes over the raw pointer at once, so the iterator is released on each way out, including
    // an exception from the tree.
    BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> items(rawItems);
    if (!items) {
        BaseIntrusivePtr<DataItemSetId> setId = dataItemSet->getId();
        VEMOPRINT_LOG_ERROR(1024, "Keine Daten fuer DataItemSet mit id=%s vorhanden - wird ignoriert",
                            setId ? setId->toString().c_str() : "");
        return;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string("DataItems vorliegend - Auslesen beginnt"));

    if (state == nullptr || state->getReferenceCount() <= 0) {
        // The tree takes the state into a counted pointer: an unheld state would be deleted.
        throw IllegalStateException("Inkonsistenter Zustand - FormatEngineState nicht vorhanden - Abbruch", __FILE__,
                                    __LINE__);
    }
    // Opens the pass; the tree throws IllegalStateException when items are assigned or the pass is
    // finalized without it.
    templateTreeFactory->prepareDataAssignment(BaseIntrusivePtr<FormatEngineState>(state));

    while (items->hasNext()) {
        BaseIntrusivePtr<AbstractDataItem> item = items->getNext();
        // A null item is skipped here because the steps below dereference it.
        if (!item) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Datenfeld konnte nicht geladen werden - wird ignoriert"));
            continue;
        }
        if (PrintAPI::isErsteSeiteDruck) {
            // Starts as true so that an item lacking the property stays in. Only a property that
            // is read and is false drops the item.
            bool ersteSeiteFeld = true;
            if (item->getProperties().get<bool>(DataItemSetVEmOData::PROPERTY_ERSTE_SEITE_FELD, ersteSeiteFeld) &&
                !ersteSeiteFeld) {
                continue;
            }
        }
        BaseIntrusivePtr<DataItemId> itemId = item->getId();
        const std::string idText = itemId ? itemId->toString() : std::string();
        // The comparison is by exact text, so a listed "7" does not match an item whose id reads
        // "07".
        if (ignoredIds.find(idText) != ignoredIds.end()) {
            VEMOPRINT_LOG_DEBUG(256, "Datenfeld mit ID=%s wird ignoriert", idText.c_str());
            continue;
        }
        templateTreeFactory->assignDataItem(item);
    }
    // Reached after the last item, also when the set was empty or all items were filtered, so an
    // opened pass is closed in these cases too.
    templateTreeFactory->finalizeDataAssignment();
    VEMOPRINT_TRACE_LEAVE("FormatDataItemSetVEmODataIterator::iterate");
}
