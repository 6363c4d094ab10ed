// Start-up and shut-down of the XML dump channel.
//
// Contract: output_channel_dump_init registers "AllocatorOutputChannelDump"
// in the global objectFactory (the factory owns the allocator); without a
// factory it does nothing. output_channel_dump_finalize only traces. Called
// once each by start-up and shut-down.
#pragma once

namespace vemo {
namespace print {
namespace output {
namespace xml {

void output_channel_dump_init();
void output_channel_dump_finalize();

} // namespace xml
} // namespace output
} // namespace print
} // namespace vemo
