// PDF tag that prints the template buffer of its "name" into its container
// with the values of the node the buffer was made for.
//
// Contract: a missing buffer is logged and prints nothing; a buffer that
// prints itself, directly or through other buffers, is refused with an
// error line.
#pragma once

#include "output/pdf/XMLHaruBaseXMLConfigObject.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckPuffer : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruDruckPuffer();
    ~XMLHaruDruckPuffer() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
};

class AllocatorXMLHaruDruckPuffer : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
