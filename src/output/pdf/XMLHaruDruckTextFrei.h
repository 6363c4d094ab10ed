// PDF tag that prints one context variable as a free single-line text with
// an angle and a colour, page-bound at xpos/ypos unless told otherwise.
//
// Contract: render adds at most one DruckTextFrei, owned; "breite", "winkel"
// and "ypos" are required; absolute printing is refused. Faults are logged
// and skip the element.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckTextFrei : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckTextFrei();
    ~XMLHaruDruckTextFrei() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    std::string m_inhalt;
    bool m_inhaltSet;
    double m_winkel;
    bool m_winkelSet;
    int32_t m_fontgroesse;
    bool m_fontgroesseSet;
    std::string m_farbe;
    bool m_farbeSet;
    bool m_fett;
    bool m_ignoriereKeinInhalt;
};

class AllocatorXMLHaruDruckTextFrei : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
