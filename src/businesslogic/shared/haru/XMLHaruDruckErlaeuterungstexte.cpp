#include "businesslogic/shared/haru/XMLHaruDruckErlaeuterungstexte.h"

#include "businesslogic/shared/haru/DruckErlaeuterungstexte.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

XMLHaruDruckErlaeuterungstexte::XMLHaruDruckErlaeuterungstexte() : XMLHaruBasePlaceable("XMLHaruDruckErlaeuterungstexte") {}

XMLHaruDruckErlaeuterungstexte::~XMLHaruDruckErlaeuterungstexte() {}

void XMLHaruDruckErlaeuterungstexte::render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                                             OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckErlaeuterungstexte::render");
    if (!HaruBoxRender::pruefe("XMLHaruDruckErlaeuterungstexte", *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node)) {
        return;
    }
    HaruBoxRender::fuegeHinzu(container,
                              std::unique_ptr<DruckElement>(new DruckErlaeuterungstexte(HaruBoxRender::platzierung(*this))));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckErlaeuterungstexte::render");
}

BaseObject* AllocatorXMLHaruDruckErlaeuterungstexte::allocate() { return new XMLHaruDruckErlaeuterungstexte(); }
