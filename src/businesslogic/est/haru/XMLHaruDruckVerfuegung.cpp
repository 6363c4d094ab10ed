/*
 * Turns a page-description tag with twenty text attributes into a Verfuegung box. The attribute
 * values are bound at construction and passed on as one array, without any mapping between tag and
 * box.
 */
#include "businesslogic/est/haru/XMLHaruDruckVerfuegung.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVerfuegung";

} // namespace

// The order must equal that of Verfuegung::Text, because the index alone links attribute and text:
// "text6a" is entry 7, as is TEXT6A. A new enumerator without a name here would leave a null
// pointer at the end of the array.
const char* const XMLHaruDruckVerfuegung::ATTRIBUTE[Verfuegung::ANZAHL_TEXTE] = {
    "verfuegung", "text1", "text2", "text3", "text4", "text5", "text6", "text6a", "text6b", "text6c", "text7", "text8",
    "text9", "text10", "erledigt", "erfasst", "datum", "sachgebietsleiter", "bearbeiter", "kontrollzahl"};

XMLHaruDruckVerfuegung::XMLHaruDruckVerfuegung()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckVerfuegung::~XMLHaruDruckVerfuegung() {}

void XMLHaruDruckVerfuegung::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                    DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVerfuegung::render");
    // A failed check returns before the box is created, so the container stays unchanged.
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::MIT_KOORDINATEN, channel, container, node)) {
        return;
    }
    std::unique_ptr<DruckElement> box(new Verfuegung(HaruBoxRender::platzierung(*this), m_attribute.werte()));
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVerfuegung::render");
}

BaseObject* AllocatorXMLHaruDruckVerfuegung::allocate() {
    return new XMLHaruDruckVerfuegung();
}
