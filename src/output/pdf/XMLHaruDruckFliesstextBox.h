// PDF tag that builds a flow-text box of a fixed width, renders its children
// into it and then adds it (owned) to the container.
//
// Contract: faulty attributes (a negative "minhoehe", a "rand" of half the
// width or more, ...) are logged and keep their defaults; only a failed
// placement ends the rendering before a box is built.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "output/pdf/XMLHaruRahmenAttribute.h"
#include "util/ObjectAllocator.h"

#include <cstdint>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckFliesstextBox : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckFliesstextBox();
    ~XMLHaruDruckFliesstextBox() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    XMLHaruRahmenAttribute m_rahmen;
    int32_t m_minhoehe;
    bool m_minhoeheSet;
};

class AllocatorXMLHaruDruckFliesstextBox : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
