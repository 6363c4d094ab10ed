/*
 * Turns the attributes of one tag into a print element and hands it to the container. The
 * constructor ties the attribute names to members, each value paired with a "set" flag, and render
 * works from them when the tag is printed. Its checks run before the element is built, so a
 * refused tag adds nothing to the container. The two text lines and the remark are optional and
 * fall back to an empty string.
 */
#include "businesslogic/ust/haru/XMLHaruDruckUStBearbeitungshinweis.h"

#include "businesslogic/shared/haru/HaruBoxRender.h"
#include "businesslogic/ust/haru/UStBearbeitungshinweis.h"
#include "util/PrintLog.h"

namespace {

const char* const KLASSE = "XMLHaruDruckUStBearbeitungshinweis";

} // namespace

namespace {

// Serves both as the width of the frame and as the upper limit for the remark width, because the
// remark box lies inside the frame.
const int BOX_BREITE = 176;
const int MIN_BREITE_VERMERK = 4;

} // namespace

const char* const XMLHaruDruckUStBearbeitungshinweis::ATTRIBUT_TITEL = "titel";
const char* const XMLHaruDruckUStBearbeitungshinweis::ATTRIBUT_TEXTZEILE1 = "textzeile1";
const char* const XMLHaruDruckUStBearbeitungshinweis::ATTRIBUT_TEXTZEILE2 = "textzeile2";
const char* const XMLHaruDruckUStBearbeitungshinweis::ATTRIBUT_VERMERK = "vermerk";
const char* const XMLHaruDruckUStBearbeitungshinweis::ATTRIBUT_BREITEVERMERK = "breitevermerk";

XMLHaruDruckUStBearbeitungshinweis::XMLHaruDruckUStBearbeitungshinweis()
    : XMLHaruBasePlaceable("HaruDruckUStBearbeitungshinweis"), m_titelSet(false), m_textzeile1Set(false),
      m_textzeile2Set(false), m_vermerkSet(false), m_breitevermerk(0), m_breitevermerkSet(false) {
    // Value and flag are passed by address, so each registration points into this very object. An
    // attribute added later needs both members and a start value of false for its flag.
    addAttributeParameter(ATTRIBUT_TITEL, PARAMETER_TYPE_STRING, &m_titel, &m_titelSet);
    addAttributeParameter(ATTRIBUT_TEXTZEILE1, PARAMETER_TYPE_STRING, &m_textzeile1, &m_textzeile1Set);
    addAttributeParameter(ATTRIBUT_TEXTZEILE2, PARAMETER_TYPE_STRING, &m_textzeile2, &m_textzeile2Set);
    addAttributeParameter(ATTRIBUT_VERMERK, PARAMETER_TYPE_STRING, &m_vermerk, &m_vermerkSet);
    addAttributeParameter(ATTRIBUT_BREITEVERMERK, PARAMETER_TYPE_INT, &m_breitevermerk, &m_breitevermerkSet);
}

XMLHaruDruckUStBearbeitungshinweis::~XMLHaruDruckUStBearbeitungshinweis() {}

void XMLHaruDruckUStBearbeitungshinweis::render(vemo::print::output::pdf::OutputChannelPDF* channel,
                                                DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckUStBearbeitungshinweis::render");
    // Ends the call before channel and container are passed on to koordinaten and fuegeHinzu.
    if (!HaruBoxRender::hatZiel(KLASSE, channel, container)) {
        return;
    }
    // Runs ahead of the attribute checks, so its effect on the channel remains even when the tag
    // is refused below.
    HaruBoxRender::koordinaten(*this, channel, container, node);
    // A title given as "" counts as given, so the raw attribute decides.
    const parameter_map_t& parameter = getParameters();
    const parameter_map_t::const_iterator titel = parameter.find(ATTRIBUT_TITEL);
    if (titel == parameter.end()) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Angaben zum Titel fuer die USt-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!"));
        return;
    }
    // Asked separately from the range: the member starts at 0, so without this check a missing
    // width would be reported as an invalid 0.
    if (!m_breitevermerkSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Breite fuer die Box des Datenverfassungsmerks des "
                                            "Bearbeitungshinweises ist nicht gesetzt. Ausgabe wird ignoriert"));
        return;
    }
    // Both limits are inclusive: 4 and 176 pass, 3 and 177 are refused.
    if (m_breitevermerk < MIN_BREITE_VERMERK || m_breitevermerk > BOX_BREITE) {
        VEMOPRINT_LOG_ERROR(256,
                            "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist "
                            "ungueltig: %d. Ausgabe wird ignoriert",
                            m_breitevermerk);
        return;
    }
    // The closing numbers are an offset of 1 in x and y, text size 6, title size 8 and line
    // thickness 0.3. The title comes from the raw attribute found above, not from m_titel.
    HaruBoxRender::fuegeHinzu(container, std::unique_ptr<DruckElement>(new UStBearbeitungshinweis(
                                             HaruBoxRender::platzierung(*this), titel->second,
                                             m_textzeile1Set ? m_textzeile1 : std::string(),
                                             m_textzeile2Set ? m_textzeile2 : std::string(),
                                             m_vermerkSet ? m_vermerk : std::string(), m_breitevermerk, BOX_BREITE,
                                             1, 1, 6, 8, 0.3f)));
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckUStBearbeitungshinweis::render");
}

BaseObject* AllocatorXMLHaruDruckUStBearbeitungshinweis::allocate() {
    return new XMLHaruDruckUStBearbeitungshinweis();
}
