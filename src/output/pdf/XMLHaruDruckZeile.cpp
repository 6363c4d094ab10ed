#include "output/pdf/XMLHaruDruckZeile.h"

#include "druck/DruckPosInfo.h"
#include "druck/DruckZeile.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckZeile::XMLHaruDruckZeile() : XMLHaruBasePlaceable("HaruDruckZeile") {}

XMLHaruDruckZeile::~XMLHaruDruckZeile() {}

void XMLHaruDruckZeile::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckZeile::render");
    if (!m_xposSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("No x-position specified for HaruDruckZeile"));
        return;
    }
    if (container == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein Container fuer HaruDruckZeile - Ausgabe wird ignoriert"));
        return;
    }
    DruckPosInfo posInfo(false);
    if (!getPrintCoordinates(channel, container, node, posInfo)) {
        return;
    }
    DruckZeile* zeile = new DruckZeile(posInfo, DruckPosition(0.0, DruckPosition::MM));
    gibSeitenbereichHerkunft(node, *zeile);
    container->add(zeile, true);
    getAbstaende(channel, container, node, zeile);
    renderChildren(channel, zeile, node, "Got an unknown Element within <harudruckzeile>. Ignoring it...");
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckZeile::render");
}

BaseObject* AllocatorXMLHaruDruckZeile::allocate() { return new XMLHaruDruckZeile(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
