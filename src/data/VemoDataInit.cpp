#include "data/VemoDataInit.h"

#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectAllocator.h"
#include "util/PrintLog.h"

namespace {

class AllocatorDataItemSetFactoryVEmOData : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new DataItemSetFactoryVEmOData(); }
};

} // namespace

extern "C" void vemoprint_vemodata_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_vemodata_init");
    if (factory == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keine ObjectFactory gegeben - Datenschicht wird nicht registriert"));
        return;
    }
    registerNewAllocator<AllocatorDataItemSetFactoryVEmOData>(factory, "AllocatorDataItemSetFactoryVEmOData");
    registerNewAllocator<AllocatorFormatDataItemSetVEmODataIterator>(factory,
                                                                  "AllocatorFormatDataItemSetVEmODataIterator");
    registerNewAllocator<AllocatorDataSetServiceVEmODataImpl>(factory, "AllocatorDataSetServiceVEmODataImpl");
    VEMOPRINT_TRACE_LEAVE("vemoprint_vemodata_init");
}
