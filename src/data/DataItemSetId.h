// Id of a data item set (implementation for a tax case: DataItemSetIdSteuerfall).
#pragma once

#include "data/AbstractDataId.h"

class DataItemSetId : public AbstractDataId {
public:
    ~DataItemSetId() override {}
};
