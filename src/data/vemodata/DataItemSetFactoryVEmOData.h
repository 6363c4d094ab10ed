// Standard data-item-set factory: the set over the request's tax case.
//
// Contract: a component named "**unbekannt**"; its id factory is always a
// DataItemIdFactorySteuerfall, by default with the one feature
// "property.feld.kennung" (string); a configured "dataItemIdFeatures" list
// replaces it. getDataItemSet needs a DataItemSetIdSteuerfall with a case and
// a data service for the case's Unterfallart and period; it refuses (log
// line, false, out unchanged) otherwise. Sets made share the id factory.
#pragma once

#include "data/AbstractDataItemSetFactory.h"

class DataItemSetFactoryVEmOData : public AbstractDataItemSetFactory {
public:
    DataItemSetFactoryVEmOData();
    ~DataItemSetFactoryVEmOData() override;

    bool getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& out) override;
    void setDataItemIdFeatures(const std::string& features) override;
    bool createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) override;
};
