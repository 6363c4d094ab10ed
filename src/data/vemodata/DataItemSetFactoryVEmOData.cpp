/*
 * Builds a data item set for a tax case together with the data service that fits it.
 * getDataItemSet goes from the set id to the case, from the case to its Unterfallart and
 * Veranlagungszeitraum, and from these to the service. out is assigned only when every stage has
 * succeeded.
 */
#include "data/vemodata/DataItemSetFactoryVEmOData.h"

#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/PrintLog.h"

#include <vemo/data/VEmOUfaVzDatenService.h>

DataItemSetFactoryVEmOData::DataItemSetFactoryVEmOData() {
    // Created directly, because a virtual call to createDataItemIdFactory from a constructor would
    // not reach a derived class's override.
    m_idFactory = new DataItemIdFactorySteuerfall();
    m_idFactory->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
}

DataItemSetFactoryVEmOData::~DataItemSetFactoryVEmOData() {}

void DataItemSetFactoryVEmOData::setDataItemIdFeatures(const std::string& features) {
    // Goes through the virtual method, so a derived class can supply its own factory here; the
    // base class call must come second to apply the features to the new object.
    createDataItemIdFactory(m_idFactory);
    AbstractDataItemSetFactory::setDataItemIdFeatures(features);
}

bool DataItemSetFactoryVEmOData::createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) {
    out = new DataItemIdFactorySteuerfall();
    return true;
}

bool DataItemSetFactoryVEmOData::getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id,
                                                BaseIntrusivePtr<AbstractDataItemSet>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetFactoryVEmOData::getDataItemSet");
    BaseIntrusivePtr<DataItemSetIdSteuerfall> setId(dynamic_cast<DataItemSetIdSteuerfall*>(id.get()));
    if (setId.isNull()) {
        VEMOPRINT_LOG_ERROR(512, "%s",
                            "Keine gueltige Steuerfall-ID gegeben - Nutzdatensatz kann nicht ermittelt werden");
        return false;
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = setId->getSteuerfall();
    // Has to come before the case id is read, since that call goes through this pointer.
    if (steuerfall == nullptr) {
        VEMOPRINT_LOG_FATAL(1024,
                            "Ungueltige Steuerfall-ID (%s): Steuerfallinformationen nicht richtig initialisiert - "
                            "Nutzdatensatz kann nicht ermittelt werden",
                            setId->toString().c_str());
        return false;
    }
    // The service lookup and the error text below both use this one copy, so the message names
    // exactly the values that were searched for.
    const vemo::data::SteuerFallId steuerFallId = steuerfall->getSteuerFallId();
    // The service is fetched here but tested only after the id factory. If both are missing, the
    // log therefore shows the id factory message alone.
    DataItemSetVEmOData::DatenServicePtr datenService(
        vemo::data::getUfaVzDatenService(steuerFallId.getUnterfallart(), steuerFallId.getVeranlagungszeitraum()));
    BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory(
        dynamic_cast<DataItemIdFactorySteuerfall*>(m_idFactory.get()));
    if (idFactory.isNull()) {
        VEMOPRINT_LOG_FATAL(1024, "%s",
                            "Ungueltige Steuerfall-ID Factory - Nutzdatensatz kann nicht ermittelt werden.");
        return false;
    }
    if (!datenService) {
        VEMOPRINT_LOG_FATAL(1024,
                            "Kein Datenservice fuer Unterfallart >%s< und Veranlagungszeitraum >%s< vorhanden - "
                            "Nutzdatensatz kann nicht ermittelt werden",
                            steuerFallId.getUnterfallart().getText().c_str(),
                            steuerFallId.getVeranlagungszeitraum().getText().c_str());
        return false;
    }
    out = new DataItemSetVEmOData(setId, idFactory, datenService);
    VEMOPRINT_TRACE_LEAVE("DataItemSetFactoryVEmOData::getDataItemSet");
    return true;
}
