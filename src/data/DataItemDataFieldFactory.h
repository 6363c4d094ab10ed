// Makes DataItemDataField views over data items; embedded by value.
//
// Contract: createDataField replaces out with a new view (count 0 before out
// takes it) and answers true; a null item empties out and answers false.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/DataField.h"
#include "util/BaseIntrusivePtr.h"

class DataItemDataFieldFactory : public BaseObject {
public:
    DataItemDataFieldFactory();
    ~DataItemDataFieldFactory() override;

    virtual bool createDataField(BaseIntrusivePtr<AbstractDataItem>& item, BaseIntrusivePtr<DataField>& out);
};
