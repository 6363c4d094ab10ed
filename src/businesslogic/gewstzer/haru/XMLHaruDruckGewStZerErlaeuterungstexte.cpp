#include "businesslogic/gewstzer/haru/XMLHaruDruckGewStZerErlaeuterungstexte.h"

#include "businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

XMLHaruDruckGewStZerErlaeuterungstexte::XMLHaruDruckGewStZerErlaeuterungstexte() : XMLHaruBasePlaceable("XMLHaruDruckGewStZerErlaeuterungstexte") {}

XMLHaruDruckGewStZerErlaeuterungstexte::~XMLHaruDruckGewStZerErlaeuterungstexte() {}

void XMLHaruDruckGewStZerErlaeuterungstexte::render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                                                     OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckGewStZerErlaeuterungstexte::render");
    if (!HaruBoxRender::pruefe("XMLHaruDruckGewStZerErlaeuterungstexte", *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node)) {
        return;
    }
    HaruBoxRender::fuegeHinzu(container,
                              std::unique_ptr<DruckElement>(new DruckGewStZerErlaeuterungstexte(HaruBoxRender::platzierung(*this))));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckGewStZerErlaeuterungstexte::render");
}

BaseObject* AllocatorXMLHaruDruckGewStZerErlaeuterungstexte::allocate() { return new XMLHaruDruckGewStZerErlaeuterungstexte(); }
