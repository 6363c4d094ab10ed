#include "output/dump/OutputChannelDumpInit.h"

#include "output/dump/AllocatorOutputChannelDump.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace xml {

void output_channel_dump_init() {
    VEMOPRINT_TRACE_ENTER("output_channel_dump_init");
    if (objectFactory != nullptr) {
        registerNewAllocator<AllocatorOutputChannelDump>(objectFactory, "AllocatorOutputChannelDump");
    }
    VEMOPRINT_TRACE_LEAVE("output_channel_dump_init");
}

void output_channel_dump_finalize() {
    VEMOPRINT_TRACE_ENTER("output_channel_dump_finalize");
    VEMOPRINT_TRACE_LEAVE("output_channel_dump_finalize");
}

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
