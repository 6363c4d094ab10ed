/*
 * Turns one tag of the page description into the apportionment's explanation-text table. The tag
 * binds no attributes of its own, as the table's texts are fixed in the drawing class; only the
 * placement is taken from the tag.
 */
#include "businesslogic/gewstzer/haru/XMLHaruDruckGewStZerErlaeuterungstexte.h"

#include "businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckGewStZerErlaeuterungstexte";

} // namespace

XMLHaruDruckGewStZerErlaeuterungstexte::XMLHaruDruckGewStZerErlaeuterungstexte()
    : XMLHaruBasePlaceable("XMLHaruDruckGewStZerErlaeuterungstexte") {}

XMLHaruDruckGewStZerErlaeuterungstexte::~XMLHaruDruckGewStZerErlaeuterungstexte() {}

void XMLHaruDruckGewStZerErlaeuterungstexte::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                                    DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckGewStZerErlaeuterungstexte::render");
    // A false result ends the method before anything is built, so the container stays as it was.
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node)) {
        return;
    }
    // box holds the new element until the move below hands it on, so it is freed if an exception
    // comes in between.
    std::unique_ptr<DruckElement> box(
        new DruckGewStZerErlaeuterungstexte(HaruBoxRender::platzierung(*this)));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckGewStZerErlaeuterungstexte::render");
}

BaseObject* AllocatorXMLHaruDruckGewStZerErlaeuterungstexte::allocate() {
    return new XMLHaruDruckGewStZerErlaeuterungstexte();
}
