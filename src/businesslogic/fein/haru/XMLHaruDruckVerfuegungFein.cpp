/*
 * Binds the tag's text attributes by position to the texts of VerfuegungFein and, on render, turns
 * them into one box for the container. HaruBoxRender does the checking, placing and handing over;
 * added here are the attribute names and the box type.
 */
#include "businesslogic/fein/haru/XMLHaruDruckVerfuegungFein.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVerfuegungFein";

} // namespace

// Entry i fills text i of VerfuegungFein::Text, so both lists change together. A name missing at
// the end would still compile and leave a null pointer in the array.
const char* const XMLHaruDruckVerfuegungFein::ATTRIBUTE[VerfuegungFein::ANZAHL_TEXTE] = {
    "verfuegung", "text1", "text2", "text3", "text4", "text5", "text6", "text6a", "text6b", "text6c", "text7", "text8",
    "text9", "text10", "text11", "text12", "erledigt", "erfasst", "datum", "sachgebietsleiter", "bearbeiter",
    "kontrollzahl"};

XMLHaruDruckVerfuegungFein::XMLHaruDruckVerfuegungFein()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckVerfuegungFein::~XMLHaruDruckVerfuegungFein() {}

void XMLHaruDruckVerfuegungFein::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                        DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVerfuegungFein::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::MIT_KOORDINATEN, channel, container, node)) {
        return;
    }
    std::unique_ptr<DruckElement> box(new VerfuegungFein(HaruBoxRender::platzierung(*this), m_attribute.werte()));
    // The move hands ownership over; box is null afterwards and must not be used.
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVerfuegungFein::render");
}

BaseObject* AllocatorXMLHaruDruckVerfuegungFein::allocate() {
    return new XMLHaruDruckVerfuegungFein();
}
