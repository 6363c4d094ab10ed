// PDF tag that builds a row and renders its children into it.
//
// Contract: "xpos" is required; the row is added (owned) to the container
// before its children are rendered.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckZeile : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckZeile();
    ~XMLHaruDruckZeile() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
};

class AllocatorXMLHaruDruckZeile : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
