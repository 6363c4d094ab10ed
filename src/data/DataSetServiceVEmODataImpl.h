// The data-set service through which business logic reaches the request's
// tax case and single fields of it, registered in the format state as
// "DataSetServiceVEmOData".
//
// Contract: the engine hands it the run's engine state (not owned) before
// business logic runs; it must not be used after the run. Asked before that,
// every operation logs FATAL and answers null or false. Every lookup reads
// the state's current data item set and data-field stack; nothing is cached.
// Fields are handed out as new read-only views. Nothing is thrown here;
// exceptions of the set or the host pass through.
#pragma once

#include "data/AbstractDataItemSet.h"
#include "data/DataField.h"
#include "data/FormatStateService.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "formatting/FormatEngineState.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

#include <vemo/data/VEmOSteuerFallBase.h>

#include <string>

class DataSetServiceVEmODataImpl : public FormatStateService {
public:
    DataSetServiceVEmODataImpl();
    ~DataSetServiceVEmODataImpl() override;

    // Stores the state (without taking a reference).
    void setFormatEngineState(FormatEngineState* state) override;
    // out = the field being rendered (front of the data-field stack), or empty.
    virtual bool getCurrentIteratorDataField(BaseIntrusivePtr<DataField>& out);
    // The field view of the item with that Kennung; false (out unchanged) when none.
    virtual bool getDataField(const std::string& kennung, BaseIntrusivePtr<DataField>& out);

    // The request's tax case (read-only, not owned), or null with a FATAL line.
    const vemo::data::VEmOSteuerFallBase* getSteuerFall() const {
        BaseIntrusivePtr<AbstractDataItemSet> set;
        if (engineState == nullptr || !engineState->getDataItemSet(set)) {
            VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_NO_DATA_ITEM_SET));
            return nullptr;
        }
        BaseIntrusivePtr<DataItemSetId> setId = set->getId();
        const DataItemSetIdSteuerfall* caseId = dynamic_cast<const DataItemSetIdSteuerfall*>(setId.get());
        if (caseId == nullptr) {
            VEMOPRINT_LOGTEXT_FATAL(std::string("Keine Steuerfall-ID vorliegend! Inkonsistenter Zustand"));
            return nullptr;
        }
        const vemo::data::VEmOSteuerFallBase* steuerFall = caseId->getSteuerfall();
        if (steuerFall == nullptr) {
            VEMOPRINT_LOGTEXT_FATAL(std::string("Unbekannte Steuerfall-ID-Instanz vorliegend! Inkonsistenter Zustand"));
        }
        return steuerFall;
    }

    static const char* const MSG_NO_DATA_ITEM_SET;

private:
    FormatEngineState* engineState;
};

class AllocatorDataSetServiceVEmODataImpl : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new DataSetServiceVEmODataImpl(); }
};
