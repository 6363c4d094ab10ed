// PDF tag that draws a horizontal line of a given length on the bottom edge
// of its row or flow place, xpos millimetres from the left.
//
// Contract: "laenge" (0 or more) and "xpos" are required; page-bound lines are
// refused.
// A negative thickness, one above 10 mm, one without digit, with more digits
// than a double holds or with an exponent is refused with an error line
// (0 mm); a number followed by other text keeps what was read. The style word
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

class XMLHaruDruckLinie : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckLinie();
    ~XMLHaruDruckLinie() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
    bool getPrintCoordinates(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                             DruckPosInfo& out) override;

private:
    double m_laenge;
    bool m_laengeSet;
    std::string m_dicke;
    bool m_dickeSet;
    std::string m_stil;
    bool m_stilSet;
};

class AllocatorXMLHaruDruckLinie : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
