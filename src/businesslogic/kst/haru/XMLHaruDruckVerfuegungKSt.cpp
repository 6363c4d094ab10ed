/*
 * Hands the attribute values of the tag to a VerfuegungKSt. The constructor binds the names,
 * render checks its surroundings first and only then builds the box, and the box does its drawing
 * in its own constructor, so later attribute changes need another render.
 */
#include "businesslogic/kst/haru/XMLHaruDruckVerfuegungKSt.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVerfuegungKSt";

} // namespace

// The order must follow VerfuegungKSt::Text entry by entry: "text3a" is index 4, as is TEXT3A. The
// compiler does not compare names, so swapped entries would print each other's texts. "ufa" is not
// printed; it selects the layout.
const char* const XMLHaruDruckVerfuegungKSt::ATTRIBUTE[VerfuegungKSt::ANZAHL_TEXTE] = {
    "verfuegung", "text1", "text2", "text3", "text3a", "text3b", "text4", "text5", "text6", "text6a", "text6b",
    "text6c", "text6d", "text6e", "text6f", "text7", "text7a", "text7b", "text7c", "text7d", "text7e", "text7f",
    "text7g", "text8", "text9", "text10", "text10a", "text10b", "text10c", "text10d", "text11", "text11a", "text11b",
    "text11c", "text11d", "text12", "text12a", "text12b", "text13", "text13a", "text13b", "text14", "text15", "text16",
    "erledigt", "erfasst", "datum", "sachgebietsleiter", "bearbeiter", "kontrollzahl", "fussnote1", "fussnote2", "ufa"};

XMLHaruDruckVerfuegungKSt::XMLHaruDruckVerfuegungKSt()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckVerfuegungKSt::~XMLHaruDruckVerfuegungKSt() {}

void XMLHaruDruckVerfuegungKSt::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                       DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVerfuegungKSt::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::MIT_KOORDINATEN, channel, container, node)) {
        return;
    }
    std::unique_ptr<DruckElement> box(new VerfuegungKSt(HaruBoxRender::platzierung(*this), m_attribute.werte()));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVerfuegungKSt::render");
}

BaseObject* AllocatorXMLHaruDruckVerfuegungKSt::allocate() {
    return new XMLHaruDruckVerfuegungKSt();
}
