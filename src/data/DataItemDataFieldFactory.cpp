#include "data/DataItemDataFieldFactory.h"

#include "data/DataItemDataField.h"
#include "util/PrintLog.h"

DataItemDataFieldFactory::DataItemDataFieldFactory() {}

DataItemDataFieldFactory::~DataItemDataFieldFactory() {}

bool DataItemDataFieldFactory::createDataField(BaseIntrusivePtr<AbstractDataItem>& item,
                                               BaseIntrusivePtr<DataField>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemDataFieldFactory::createDataField");
    bool result = false;
    if (item.isNull()) {
        out.reset();
    } else {
        out = new DataItemDataField(item);
        result = true;
    }
    VEMOPRINT_TRACE_LEAVE("DataItemDataFieldFactory::createDataField");
    return result;
}
