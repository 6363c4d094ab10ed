// Registration of the synthetic data source with an object factory.
//
// Contract: vemoprint_syntheticdata_init registers
// "AllocatorDataItemSetFactorySynthetic" in the given factory, which owns the
// allocator from then on; a null factory is refused with an error line.
// Start-up does not call it; the host may, after init_vemoprint.
#pragma once

#include "util/Export.h"
#include "util/ObjectFactory.h"

extern "C" VEMOPRINT_API void vemoprint_syntheticdata_init(ObjectFactory* factory);
