#include "data/VemoDataInit.h"

#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "util/ObjectAllocator.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"

#include <memory>

namespace {

class AllocatorDataItemSetFactoryVEmOData : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new DataItemSetFactoryVEmOData(); }
};

// Hands one allocator to the factory, which owns it from then on.
template <class A>
void registerAllocator(ObjectFactory* factory, const char* name) {
    std::unique_ptr<ObjectAllocator> allocator(new A());
    factory->registerAllocator(name, allocator.get());
    allocator.release();
}

} // namespace

extern "C" void vemoprint_vemodata_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_vemodata_init");
    if (factory == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keine ObjectFactory gegeben - Datenschicht wird nicht registriert"));
        return;
    }
    registerAllocator<AllocatorDataItemSetFactoryVEmOData>(factory, "AllocatorDataItemSetFactoryVEmOData");
    registerAllocator<AllocatorFormatDataItemSetVEmODataIterator>(factory,
                                                                  "AllocatorFormatDataItemSetVEmODataIterator");
    registerAllocator<AllocatorDataSetServiceVEmODataImpl>(factory, "AllocatorDataSetServiceVEmODataImpl");
    VEMOPRINT_TRACE_LEAVE("vemoprint_vemodata_init");
}
