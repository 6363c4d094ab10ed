// Data-item-set factory that reads the CSV file named by its parameter
// "csvDatei" into a DataItemSetSynthetic.
//
// Contract: as DataItemSetFactoryVEmOData for the set id and the id factory
// (default feature "property.feld.kennung"). getDataItemSet reads the file
// anew on every call; a missing parameter, an empty path or a file that does
// not exist is refused (FATAL line, false, out unchanged). A "csvDatei" of
// another type than string throws IllegalArgumentException.
#pragma once

#include "data/AbstractDataItemSetFactory.h"

#include <string>

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

class DataItemSetFactorySynthetic : public AbstractDataItemSetFactory {
public:
    static const std::string XML_ATTRIBUTE_CSV_FILE; // "csvDatei"

    DataItemSetFactorySynthetic();
    ~DataItemSetFactorySynthetic() override;

    bool getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& out) override;
    void setDataItemIdFeatures(const std::string& features) override;
    bool createDataItemIdFactory(BaseIntrusivePtr<AbstractDataItemIdFactory>& out) override;
};

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
