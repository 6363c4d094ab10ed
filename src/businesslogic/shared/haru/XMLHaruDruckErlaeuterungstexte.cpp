#include "businesslogic/shared/haru/XMLHaruDruckErlaeuterungstexte.h"

#include "businesslogic/shared/haru/DruckErlaeuterungstexte.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckErlaeuterungstexte";

} // namespace

XMLHaruDruckErlaeuterungstexte::XMLHaruDruckErlaeuterungstexte()
    : XMLHaruBasePlaceable("XMLHaruDruckErlaeuterungstexte") {}

XMLHaruDruckErlaeuterungstexte::~XMLHaruDruckErlaeuterungstexte() {}

void XMLHaruDruckErlaeuterungstexte::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                            DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckErlaeuterungstexte::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node)) {
        return;
    }
    std::unique_ptr<DruckElement> box(new DruckErlaeuterungstexte(HaruBoxRender::platzierung(*this)));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckErlaeuterungstexte::render");
}

BaseObject* AllocatorXMLHaruDruckErlaeuterungstexte::allocate() {
    return new XMLHaruDruckErlaeuterungstexte();
}
