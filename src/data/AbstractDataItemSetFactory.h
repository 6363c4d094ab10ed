// Configurable component that makes the data item set of a request.
//
// Contract:
// - The subclass's constructor puts its id factory in; getIdFactory shares it
//   with the sets made afterwards.
// - setParameters shares the map and applies the string parameter
//   "dataItemIdFeatures" (name{T} specifications separated by ",") through
//   the virtual setDataItemIdFeatures; a parameter of another type throws
//   IllegalArgumentException.
// - getDataItemSet stores a new set (count 0 before the caller's pointer takes
//   it) and answers true, or leaves out unchanged and answers false.
#pragma once

#include "data/AbstractDataItemIdFactory.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataItemSetId.h"
#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

#include <string>

class AbstractDataItemSetFactory : public XMLConfigComponent {
public:
    static const std::string XML_ATTRIBUTE_DATA_ITEM_ID_FEATURES; // "dataItemIdFeatures"

    AbstractDataItemSetFactory();
    ~AbstractDataItemSetFactory() override;

    void setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    virtual bool getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& out) = 0;
    // Appends the parsed features to the id factory.
    virtual void setDataItemIdFeatures(const std::string& features);
    virtual void setDataItemIdFeaturesSyntax(const std::string& listSeparators, const std::string& typeOpeners,
                                             const std::string& typeClosers);
    virtual bool getIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out);
    virtual bool createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) = 0;

protected:
    BaseIntrusivePtr<AbstractDataItemIdFactory> m_idFactory;

private:
    std::string m_typeOpeners;
    std::string m_typeClosers;
    std::string m_listSeparators;
};
