// PDF tag that stores a column definition (x position and width in
// millimetres, 0 when not given) under its "spaltenid" in the current column
// information. It adds nothing to the container. A negative width or x
// position stores no definition (error lines).
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckSpalteDef : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckSpalteDef();
    ~XMLHaruDruckSpalteDef() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    std::string m_spaltenid;
    bool m_spaltenidSet;
};

class AllocatorXMLHaruDruckSpalteDef : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
