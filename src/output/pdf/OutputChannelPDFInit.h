// Start-up and shut-down of the PDF channel and its tag classes.
//
// Contract: output_channel_pdf_init registers the allocators of the fourteen
// PDF tag classes and of OutputChannelPDF in the global objectFactory (the
// factory owns them); without a factory it does nothing. Call it after the
// keyword table is filled. output_channel_pdf_finalize only traces.
#pragma once

namespace vemo {
namespace print {
namespace output {
namespace pdf {

void output_channel_pdf_init();
void output_channel_pdf_finalize();

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
