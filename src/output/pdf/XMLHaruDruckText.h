// PDF tag that prints the value of one context variable as a text (a page
// text with "ersetzeSeitenzahlen").
//
// Contract: render adds at most one text, owned, to the container; every
// fault is logged and only this element is skipped or keeps a default. A
// column renders its texts with renderMitBreite, which takes the width for
// that one rendering and leaves the tag unchanged.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "output/pdf/XMLHaruRahmenAttribute.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckText : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckText();
    ~XMLHaruDruckText() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
    // The same with the width breiteMm in place of the attribute "breite".
    void renderMitBreite(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node, double breiteMm);

private:
    void registerParameters();
    void renderText(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node, bool breiteSet,
                    double breiteMm);
    void logFehlenderWert(OutputNode* node) const;

    std::string m_inhalt;
    bool m_inhaltSet;
    int32_t m_fontgroesse;
    bool m_fontgroesseSet;
    bool m_textumbruch;
    bool m_fett;
    bool m_unterstrichen;
    bool m_ersetzeSeitenzahlen;
    bool m_ignoriereKeinInhalt;
    XMLHaruRahmenAttribute m_rahmen;
    std::string m_farbe;
    bool m_farbeSet;
};

class AllocatorXMLHaruDruckText : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
