/*
 * Turns one tag of the page description into a disposition box. The constructor binds the
 * attributes to an array of texts, and render passes that array on unchecked, since a text left
 * out is allowed.
 */
#include "businesslogic/gewst/haru/XMLHaruDruckVerfuegungGewSt.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVerfuegungGewSt";

} // namespace

// Must keep the order of VerfuegungGewSt::Text, because the position is the only link between the
// two: "text8a" stands at index 9, the value of TEXT8A. A new text needs an entry at the same
// place in both.
const char* const XMLHaruDruckVerfuegungGewSt::ATTRIBUTE[VerfuegungGewSt::ANZAHL_TEXTE] = {
    "verfuegung", "text1", "text2", "text3", "text4", "text5", "text6", "text7", "text8", "text8a", "text8b", "text9",
    "erledigt", "datum", "sachgebietsleiter", "bearbeiter"};

// The base class gets "HaruDruckZeile" as tag name, while the check in render is given the class
// name from KLASSE.
XMLHaruDruckVerfuegungGewSt::XMLHaruDruckVerfuegungGewSt()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckVerfuegungGewSt::~XMLHaruDruckVerfuegungGewSt() {}

void XMLHaruDruckVerfuegungGewSt::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                         DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVerfuegungGewSt::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::MIT_KOORDINATEN, channel, container, node)) {
        return;
    }
    std::unique_ptr<DruckElement> box(new VerfuegungGewSt(HaruBoxRender::platzierung(*this), m_attribute.werte()));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVerfuegungGewSt::render");
}

BaseObject* AllocatorXMLHaruDruckVerfuegungGewSt::allocate() {
    return new XMLHaruDruckVerfuegungGewSt();
}
