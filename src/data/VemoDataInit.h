// Start-up step of the data layer: registers its creatable classes with the
// object factory.
//
// Contract: called once by start-up with the global factory, after the
// formatting engine's registrations. Registers exactly
// "AllocatorDataItemSetFactoryVEmOData",
// "AllocatorFormatDataItemSetVEmODataIterator" and
// "AllocatorDataSetServiceVEmODataImpl"; the factory owns the allocators from
// then on. A null factory registers nothing.
#pragma once

#include "util/Export.h"

class ObjectFactory;

extern "C" VEMOPRINT_API void vemoprint_vemodata_init(ObjectFactory* factory);
