/*
 * Turns a configured tag into one rectangle element in the given container. render checks the
 * attributes and obtains a position before it allocates anything, so a refused rectangle leaves
 * nothing to free.
 */
#include "output/pdf/XMLHaruDruckRechteck.h"

#include "druck/DruckContainer.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckRechteck.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckRechteck::XMLHaruDruckRechteck() : XMLHaruBasePlaceable("HaruDruckRechteck") {}

XMLHaruDruckRechteck::~XMLHaruDruckRechteck() {}

void XMLHaruDruckRechteck::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckRechteck::render");
    // The flags are tested and not the values, so an explicit 0 counts as given.
    if (!m_breiteSet || !m_hoeheSet || !m_xposSet || !m_yposSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Rechteck benoetigt Angaben x,y,breite,hoehe - wird ignoriert"));
        return;
    }
    DruckPosInfo posInfo(false);
    if (!ermittlePosition("XMLHaruDruckRechteck", channel, container, node, posInfo)) {
        return;
    }
    DruckRechteck* rechteck = new DruckRechteck(posInfo, DruckPosition(m_breite, DruckPosition::MM),
                                                DruckPosition(m_hoehe, DruckPosition::MM));
    // Done before the add, while the element is still held only here; the pointer is not used
    // after it was handed over.
    gibSeitenbereichHerkunft(node, *rechteck);
    container->add(rechteck, true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckRechteck::render");
}

BaseObject* AllocatorXMLHaruDruckRechteck::allocate() { return new XMLHaruDruckRechteck(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
