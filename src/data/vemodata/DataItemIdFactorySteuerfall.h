// Item-id factory of the case-based (and synthetic) sets; also makes set ids
// from a tax case.
//
// Contract: as AbstractDataItemIdFactory. createDataItemSetId replaces out
// with a new DataItemSetIdSteuerfall (count 0 before out takes it); a null
// case leaves out unchanged and answers false.
#pragma once

#include "data/AbstractDataItemIdFactory.h"
#include "data/DataItemSetId.h"
#include "util/BaseIntrusivePtr.h"

#include <vemo/data/VEmOSteuerFallBase.h>

class DataItemIdFactorySteuerfall : public AbstractDataItemIdFactory {
public:
    virtual bool createDataItemSetId(const vemo::data::VEmOSteuerFallBase* steuerfall,
                                     BaseIntrusivePtr<DataItemSetId>& out);
};
