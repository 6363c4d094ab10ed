#include "data/DataSetServiceVEmODataImpl.h"

#include "data/DataItemDataFieldFactory.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/LiteralText.h"

#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

const char* const DataSetServiceVEmODataImpl::MSG_NO_DATA_ITEM_SET =
    "Kein Nutzdatensatz in der FormatEngineState gesetzt - korrekt initialisiert?";

DataSetServiceVEmODataImpl::DataSetServiceVEmODataImpl()
    : FormatStateService("DataSetServiceVEmOData"), engineState(nullptr) {}

DataSetServiceVEmODataImpl::~DataSetServiceVEmODataImpl() {}

void DataSetServiceVEmODataImpl::setFormatEngineState(FormatEngineState* state) { engineState = state; }

bool DataSetServiceVEmODataImpl::getCurrentIteratorDataField(BaseIntrusivePtr<DataField>& out) {
    if (engineState == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_NO_DATA_ITEM_SET));
        out.reset();
        return false;
    }
    if (engineState->dataFieldStack.empty()) {
        out.reset();
    } else {
        out = engineState->dataFieldStack.front();
    }
    return !out.isNull();
}

bool DataSetServiceVEmODataImpl::getDataField(const std::string& kennung, BaseIntrusivePtr<DataField>& out) {
    VEMOPRINT_TRACE_ENTER("DataSetServiceVEmODataImpl::getDataField");
    BaseIntrusivePtr<AbstractDataItemSet> set;
    if (engineState == nullptr || !engineState->getDataItemSet(set)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_NO_DATA_ITEM_SET));
        return false;
    }
    boost::shared_ptr<vemo::util::VemoTypedMap> lookup(new vemo::util::VemoTypedMap());
    // A field id substituted from the page description reads as printed.
    lookup->insert<std::string>(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, LiteralText::withoutDropped(kennung));

    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory = set->getIdFactory();
    if (!idFactory) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Inkonsistenter Zustand: Keine ID-Factory vorhanden - undefinierter Zustand"));
        return false;
    }
    BaseIntrusivePtr<DataItemId> id;
    if (idFactory->createDataItemId(lookup, id) && id) {
        BaseIntrusivePtr<AbstractDataItem> item;
        if (set->getDataItem(id, item) && item) {
            DataItemDataFieldFactory fieldFactory;
            bool created = fieldFactory.createDataField(item, out);
            VEMOPRINT_TRACE_LEAVE("DataSetServiceVEmODataImpl::getDataField");
            return created;
        }
    }
    VEMOPRINT_LOG_DEBUG(512, "Kann Feld mit Feldkennung=%s nicht finden - wird ignoriert", kennung.c_str());
    VEMOPRINT_TRACE_LEAVE("DataSetServiceVEmODataImpl::getDataField");
    return false;
}
