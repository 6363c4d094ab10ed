// The data item class: its properties live in a shared host typed map.
//
// Contract: the map is shared, not copied; a null map counts as empty.
#pragma once

#include "data/AbstractDataItem.h"

class DataItemMapEntryBased : public AbstractDataItem {
public:
    DataItemMapEntryBased(BaseIntrusivePtr<DataItemId> id, PropertyMapPtr properties);
    ~DataItemMapEntryBased() override;

    void getPropertyInfoIterator(PropertyInfoIterator** out) override;
    bool hasProperty(const std::string& name) override;
};
