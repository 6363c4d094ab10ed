/*
 * Turns a page-description tag with five integer attributes into a VariableAngaben grid. The
 * constructor binds the attributes to m_werte and m_gesetzt; render() checks the call and the
 * values, settles the coordinates and hands the new grid to the container.
 */
#include "businesslogic/est/haru/XMLHaruDruckVariableAngaben.h"

#include "businesslogic/est/haru/VariableAngaben.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVariableAngaben";

} // namespace

// The position of a name decides which m_werte slot it fills, and render() reads the slots by the
// index constants, so both orders must change together.
const char* const XMLHaruDruckVariableAngaben::ATTRIBUTE[ANZAHL_ATTRIBUTE] = {"zeilen", "spalten", "breiteSBKz",
                                                                              "breiteWert", "hoehe"};

XMLHaruDruckVariableAngaben::XMLHaruDruckVariableAngaben()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_werte(), m_gesetzt() {
    HaruBoxRender::bindeGitter(*this, ATTRIBUTE, m_werte, m_gesetzt, ANZAHL_ATTRIBUTE);
}

XMLHaruDruckVariableAngaben::~XMLHaruDruckVariableAngaben() {}

void XMLHaruDruckVariableAngaben::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                         DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVariableAngaben::render");
    // The grid values are checked only once the general check has passed, since || stops at the
    // first failure. Either failure ends the call before anything is created.
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node) ||
        !HaruBoxRender::pruefeGitter(*this, ATTRIBUTE, m_werte, m_gesetzt, ANZAHL_ATTRIBUTE)) {
        return;
    }
    // Has to run before platzierung(), which takes the placement from this same tag.
    HaruBoxRender::koordinaten(*this, channel, container, node);
    HaruBoxRender::fuegeHinzu(container, std::unique_ptr<DruckElement>(new VariableAngaben(
                                             HaruBoxRender::platzierung(*this), m_werte[BREITE_SBKZ],
                                             m_werte[BREITE_WERT], m_werte[HOEHE], m_werte[ZEILEN],
                                             m_werte[SPALTEN])));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVariableAngaben::render");
}

BaseObject* AllocatorXMLHaruDruckVariableAngaben::allocate() {
    return new XMLHaruDruckVariableAngaben();
}
