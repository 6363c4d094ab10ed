// PDF tag that draws a rectangle outline of breite x hoehe millimetres.
//
// Contract: xpos, ypos, breite and hoehe are all required.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckRechteck : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckRechteck();
    ~XMLHaruDruckRechteck() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
};

class AllocatorXMLHaruDruckRechteck : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
