#include "data/DataItemMapEntryBased.h"

#include "util/PrintLog.h"

DataItemMapEntryBased::DataItemMapEntryBased(BaseIntrusivePtr<DataItemId> id, PropertyMapPtr properties)
    : AbstractDataItem(id) {
    m_properties = properties;
}

DataItemMapEntryBased::~DataItemMapEntryBased() {}

void DataItemMapEntryBased::getPropertyInfoIterator(PropertyInfoIterator** out) {
    VEMOPRINT_TRACE_ENTER("DataItemMapEntryBased::getPropertyInfoIterator");
    if (out != nullptr) {
        *out = new PropertyInfoIterator(m_properties);
    }
    VEMOPRINT_TRACE_LEAVE("DataItemMapEntryBased::getPropertyInfoIterator");
}

bool DataItemMapEntryBased::hasProperty(const std::string& name) { return getProperties().containsKey(name); }
