/*
 * Turns one tag of the page description into an explanation-text table. The constructor binds the
 * three heading attributes; render then checks its surroundings, looks the attributes up again by
 * name, and builds the box only if all three are there. A failed check leaves the container
 * unchanged.
 */
#include "businesslogic/gewst/haru/XMLHaruDruckGewStErlaeuterungstexte.h"

#include "businesslogic/gewst/haru/DruckGewStErlaeuterungstexte.h"
#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckGewStErlaeuterungstexte";

} // namespace

// The order matters twice: it is the binding order, and render passes the values by position to
// the box's constructor. All three are strings, so a swap would compile and print the headings in
// the wrong places.
const char* const XMLHaruDruckGewStErlaeuterungstexte::ATTRIBUTE[3] = {"ueberschriftErlaeuterungstexte",
                                                                        "ueberschriftAngaben", "ergaenzungAngaben"};

XMLHaruDruckGewStErlaeuterungstexte::XMLHaruDruckGewStErlaeuterungstexte()
    : XMLHaruBasePlaceable("XMLHaruDruckGewStErlaeuterungstexte"),
      m_attribute(*this, ATTRIBUTE) {}

XMLHaruDruckGewStErlaeuterungstexte::~XMLHaruDruckGewStErlaeuterungstexte() {}

void XMLHaruDruckGewStErlaeuterungstexte::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                                 DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckGewStErlaeuterungstexte::render");
    if (!HaruBoxRender::pruefe(KLASSE, *this, HaruBoxRender::OHNE_KOORDINATEN, channel, container, node)) {
        return;
    }
    // Present as "" counts as given, so the raw attributes decide.
    const parameter_map_t& parameter = getParameters();
    std::string texte[3];
    // Collects the values before anything is built, so a tag with two of the three attributes
    // draws nothing at all.
    for (int i = 0; i < 3; ++i) {
        parameter_map_t::const_iterator gefunden = parameter.find(ATTRIBUTE[i]);
        if (gefunden == parameter.end()) {
            // The first gap ends the method, so there is one error line per render even when
            // several attributes are absent; the message therefore names all three.
            VEMOPRINT_LOGTEXT_ERROR(std::string(
                "Mindestens eine der folgenden Angaben fehlt in der Deklaration der GewSt-Erlaeuterungstexte: "
                "ueberschriftErlaeuterungstexte, ueberschriftAngaben,ergaenzungAngaben - Ausgabe wird ignoriert!"));
            return;
        }
        texte[i] = gefunden->second;
    }
    std::unique_ptr<DruckElement> box(
        new DruckGewStErlaeuterungstexte(HaruBoxRender::platzierung(*this), texte[0], texte[1], texte[2]));
    // box owns the new element up to this move, after which it must not be used here.
    HaruBoxRender::fuegeHinzu(container, std::move(box));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckGewStErlaeuterungstexte::render");
}

BaseObject* AllocatorXMLHaruDruckGewStErlaeuterungstexte::allocate() {
    return new XMLHaruDruckGewStErlaeuterungstexte();
}
