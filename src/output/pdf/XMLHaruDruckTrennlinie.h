// PDF tag that draws a separator across the full width of its container.
//
// Contract: thickness 0.5 mm unless "dicke" gives another; one that a line
// would refuse (no digit, too many digits, an exponent, above 10 mm) or a
// negative one is refused with an error line and 0.5 mm kept. The style word
// is looked up as written.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckTrennlinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckTrennlinie();
    ~XMLHaruDruckTrennlinie() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    std::string m_dicke;
    bool m_dickeSet;
    std::string m_stil;
    bool m_stilSet;
};

class AllocatorXMLHaruDruckTrennlinie : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
