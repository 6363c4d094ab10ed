/*
 * Turns one tag of the page description into a variable-entry grid. The constructor binds seven
 * int attributes to two parallel arrays, one for the values and one for whether each was given.
 * render draws only after both the general check and the grid check have passed.
 */
#include "businesslogic/gewstzer/haru/XMLHaruDruckVariableAngabenGewStZer.h"

#include "businesslogic/gewstzer/haru/VariableAngabenGewStZer.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckVariableAngabenGewStZer";

} // namespace

// Must keep the order of the enum Attribut, whose values index m_werte and m_gesetzt: "hoehe" is
// entry 6, read as m_werte[HOEHE].
const char* const XMLHaruDruckVariableAngabenGewStZer::ATTRIBUTE[ANZAHL_ATTRIBUTE] = {
    "zeilen", "spalten", "breiteSBKz", "breiteWert1", "breiteWert2", "breiteUSB", "hoehe"};

// The empty parentheses set all values to 0 and all flags to false before the binding.
XMLHaruDruckVariableAngabenGewStZer::XMLHaruDruckVariableAngabenGewStZer()
    : XMLHaruBasePlaceable("HaruDruckZeile"), m_werte(), m_gesetzt() {
    HaruBoxRender::bindeGitter(*this, ATTRIBUTE, m_werte, m_gesetzt, ANZAHL_ATTRIBUTE);
}

XMLHaruDruckVariableAngabenGewStZer::~XMLHaruDruckVariableAngabenGewStZer() {}

void XMLHaruDruckVariableAngabenGewStZer::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                                 DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckVariableAngabenGewStZer::render");
    // The order counts: the grid check runs only if the general check has passed.
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node) ||
        !HaruBoxRender::pruefeGitter(*this, ATTRIBUTE, m_werte, m_gesetzt, ANZAHL_ATTRIBUTE)) {
        return;
    }
    // Called only now, so a grid refused above never gets this far.
    HaruBoxRender::koordinaten(*this, channel, container, node);
    // The constructor takes rows and columns last, while the enum has them first. All seven
    // arguments are int, so the compiler would not notice a swap.
    HaruBoxRender::fuegeHinzu(container, std::unique_ptr<DruckElement>(new VariableAngabenGewStZer(
                                             HaruBoxRender::platzierung(*this), m_werte[BREITE_SBKZ],
                                             m_werte[BREITE_WERT1], m_werte[BREITE_WERT2], m_werte[BREITE_USB],
                                             m_werte[HOEHE], m_werte[ZEILEN], m_werte[SPALTEN])));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckVariableAngabenGewStZer::render");
}

BaseObject* AllocatorXMLHaruDruckVariableAngabenGewStZer::allocate() {
    return new XMLHaruDruckVariableAngabenGewStZer();
}
