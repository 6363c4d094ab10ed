#include "output/OutputWriter.h"

namespace vemo {
namespace print {
namespace output {

OutputWriter::~OutputWriter() {}

} // namespace output
} // namespace print
} // namespace vemo
