// The id text of a data item: its id's string form, "" without item or id.
#pragma once

#include "data/AbstractDataItem.h"
#include "util/BaseIntrusivePtr.h"

#include <string>

inline std::string FormatTemplate_getDataItemIdText(const AbstractDataItem* item) {
    if (item == nullptr) {
        return std::string();
    }
    BaseIntrusivePtr<DataItemId> id = item->getId();
    return id ? id->toString() : std::string();
}
