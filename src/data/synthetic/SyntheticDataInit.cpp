/*
 * Makes the synthetic CSV data source available to a host by registering its allocator with the
 * object factory passed in.
 */
#include "data/synthetic/SyntheticDataInit.h"

#include "data/synthetic/AllocatorDataItemSetFactorySynthetic.h"
#include "util/AllocatorRegistration.h"
#include "util/PrintLog.h"

extern "C" VEMOPRINT_API void vemoprint_syntheticdata_init(ObjectFactory* factory) {
    VEMOPRINT_TRACE_ENTER("vemoprint_syntheticdata_init");
    // Checked before registration, which needs a factory to work on; nothing is registered in this
    // case.
    if (factory == nullptr) {
        VEMOPRINT_LOG_ERROR(256, "%s", "Keine ObjectFactory gegeben - synthetische Daten werden nicht registriert");
        return;
    }
    registerNewAllocator<vemo::print::data::synthetic::AllocatorDataItemSetFactorySynthetic>(
        factory, "AllocatorDataItemSetFactorySynthetic");
    VEMOPRINT_TRACE_LEAVE("vemoprint_syntheticdata_init");
}
