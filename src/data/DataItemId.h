// Id of one data item (implementation: vemo::print::data::DataItemIdString).
#pragma once

#include "data/AbstractDataId.h"

class DataItemId : public AbstractDataId {
public:
    ~DataItemId() override {}
};
