/*
 * Connects the tag's attributes with the box drawn on the page. The constructor binds the names in
 * ATTRIBUTE to m_attribute, and render passes the values collected there, with the placement, to a
 * new VerfuegungGewStZer.
 */
#include "businesslogic/gewstzer/haru/XMLHaruDruckVerfuegungGewStZer.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVerfuegungGewStZer";

} // namespace

// Position decides which text a name fills: "text2a" stands at index 3, so its value becomes text
// 3 of the box. Insert a new name at the same place as its enum entry.
const char* const XMLHaruDruckVerfuegungGewStZer::ATTRIBUTE[VerfuegungGewStZer::ANZAHL_TEXTE] = {
    "verfuegung", "text1", "text2", "text2a", "text3", "text3a", "text3b", "text5", "erledigt", "datum",
    "sachgebietsleiter", "bearbeiter"};

XMLHaruDruckVerfuegungGewStZer::XMLHaruDruckVerfuegungGewStZer()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckVerfuegungGewStZer::~XMLHaruDruckVerfuegungGewStZer() {}

void XMLHaruDruckVerfuegungGewStZer::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                            DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVerfuegungGewStZer::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::MIT_KOORDINATEN, channel, container, node)) {
        return;
    }
    // The unique_ptr owns the box until the move, so an exception before that frees it.
    std::unique_ptr<DruckElement> box(new VerfuegungGewStZer(HaruBoxRender::platzierung(*this), m_attribute.werte()));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVerfuegungGewStZer::render");
}

BaseObject* AllocatorXMLHaruDruckVerfuegungGewStZer::allocate() {
    return new XMLHaruDruckVerfuegungGewStZer();
}
