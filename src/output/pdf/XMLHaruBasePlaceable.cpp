/*
 * Works out where a print element goes and how much space surrounds it. Attributes are bound to
 * members once, when the parameters are set; rendering then reads them together with the node's
 * context. A static element gets fixed page coordinates and a page range, any other one a place in
 * the flow with constraints for the page break. In the flow the channel carries the keep-together
 * count from one element to the next, so the order of the calls decides which elements stay
 * together.
 */
#include "output/pdf/XMLHaruBasePlaceable.h"

#include "druck/DruckElement.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosZwangsbedingung.h"
#include "druck/DruckPosition.h"
#include "druck/haru/HaruDokument.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <vemo/util/StringUtils.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {

const std::string VAR_DRUCK_ABSOLUT = "druckAbsolut";
// Spelled like the attribute, so the constant also serves as the attribute name in the error line
// of getPageCoordinates.
const std::string VAR_DRUCKBEREICH = "druckbereich";
const std::string VAR_PLATZ_DAVOR = "haru.platzDavor";
const std::string VAR_PLATZ_DANACH = "haru.platzDanach";
const char* const ALLE_SEITEN = "1-";
const char* const ANGABE_IGNORIERT = "Angabe wird ignoriert";
const char* const AUSGABE_IGNORIERT = "Ausgabe wird ignoriert";

} // namespace

// Registers the address of each member under its attribute name, so the values arrive later, in
// setParameters. Where a Set flag is registered too, the code can tell a given value from the
// default; the three bool attributes have none, so leaving them out is the same as giving false.
XMLHaruBasePlaceable::XMLHaruBasePlaceable(const std::string& tagName)
    : XMLHaruBaseXMLConfigObject(tagName), XDBasePlaceable(this), m_druckbereichSet(false), m_druckAbsolut(false),
      m_istStatischeAusgabe(false), m_platzDavorSet(false), m_platzDanachSet(false), m_nichtVorSeite(0),
      m_nichtVorSeiteSet(false), m_neueSeite(false), m_zusammenMit(0), m_zusammenMitSet(false),
      m_breiteAbgelehnt(false) {
    addAttributeParameter("istStatischeAusgabe", PARAMETER_TYPE_BOOL, &m_istStatischeAusgabe, nullptr);
    addAttributeParameter("druckbereich", PARAMETER_TYPE_STRING, &m_druckbereich, &m_druckbereichSet);
    addAttributeParameter("druckAbsolut", PARAMETER_TYPE_BOOL, &m_druckAbsolut, nullptr);
    addAttributeParameter("platzDavor", PARAMETER_TYPE_STRING, &m_platzDavor, &m_platzDavorSet);
    addAttributeParameter("platzDanach", PARAMETER_TYPE_STRING, &m_platzDanach, &m_platzDanachSet);
    addAttributeParameter("nichtVorSeite", PARAMETER_TYPE_INT, &m_nichtVorSeite, &m_nichtVorSeiteSet);
    addAttributeParameter("zusammenMit", PARAMETER_TYPE_INT, &m_zusammenMit, &m_zusammenMitSet);
    addAttributeParameter("neueSeite", PARAMETER_TYPE_BOOL, &m_neueSeite, nullptr);
}

XMLHaruBasePlaceable::~XMLHaruBasePlaceable() {}

void XMLHaruBasePlaceable::setParameters(parameter_map_t parameters) {
    // Must run first: it fills the members that are checked below. The check belongs here and not
    // in rendering, because a tag may be cached across requests and render must not change it.
    XMLHaruBaseXMLConfigObject::setParameters(std::move(parameters));
    // The refusal clears m_breiteSet, so this flag is the only remaining sign that a width was
    // given at all.
    m_breiteAbgelehnt = lehneNegativAb("breite", m_breite, m_breiteSet);
    lehneNegativAb("hoehe", m_hoehe, m_hoeheSet);
}

// Zero is accepted: "0" stays set with the value 0, while "-5" is logged and ends as 0 with the
// flag cleared, which later code cannot tell from a missing attribute.
bool XMLHaruBasePlaceable::lehneNegativAb(const char* name, int& wert, bool& gesetzt) {
    if (!gesetzt || wert >= 0) {
        return false;
    }
    logUnzulaessigerWert(name, "Angabe wird ignoriert");
    wert = 0;
    gesetzt = false;
    return true;
}

// The static branch needs only the node, the flow branch only the channel. The container is not
// used here, but an override may need it.
bool XMLHaruBasePlaceable::getPrintCoordinates(OutputChannelPDF* channel, DruckContainer*, OutputNode* node,
                                               DruckPosInfo& out) {
    VEMOPRINT_TRACE_ENTER("XMLHaruBasePlaceable::getPrintCoordinates");
    const bool result = m_istStatischeAusgabe ? getPageCoordinates(node, out) : getFlowCoordinates(channel, out);
    VEMOPRINT_TRACE_LEAVE("XMLHaruBasePlaceable::getPrintCoordinates");
    return result;
}

bool XMLHaruBasePlaceable::ermittlePosition(const char* was, OutputChannelPDF* channel, DruckContainer* container,
                                            OutputNode* node, DruckPosInfo& out) {
    // The null test comes first, so an element without a container takes no unit from the
    // channel's keep-together count.
    if (container != nullptr && getPrintCoordinates(channel, container, node, out)) {
        return true;
    }
    VEMOPRINT_LOG_ERROR(std::strlen(was) + 128,
                        "Positionsermittlung fuer die Ausgabe von >%s< fehlgeschlagen - Ausgabe wird ignoriert", was);
    return false;
}

bool XMLHaruBasePlaceable::getFlowCoordinates(OutputChannelPDF* channel, DruckPosInfo& out) {
    // Tested before the channel is touched, so an element left out here neither raises nor uses up
    // the keep-together count.
    if (m_nichtVorSeiteSet && m_nichtVorSeite > HaruDokument::MAX_SEITEN) {
        logUnzulaessigerWert("nichtVorSeite", "Ausgabe wird ignoriert");
        return false;
    }
    // out is replaced as a whole here, so the constraints must be set after this point. Only xpos
    // matters in the flow; a given ypos is not read.
    if (m_xposSet) {
        out = DruckPosInfo(DruckPosZwangsbedingung(), DruckPosition(m_xpos, DruckPosition::MM));
    } else {
        out = DruckPosInfo(false);
    }
    if (channel != nullptr) {
        // Negative values have to be caught before the cast below, which would turn -1 into
        // 4294967295 and tie practically all following elements together.
        if (m_zusammenMitSet && m_zusammenMit < 0) {
            VEMOPRINT_LOG_ERROR(128, "Negativer Wert %d fuer >zusammenMit< - Angabe wird ignoriert", m_zusammenMit);
        } else if (m_zusammenMitSet && m_zusammenMit != 0) {
            const uint32_t count = channel->getZusammenhaengend();
            const uint32_t more = static_cast<uint32_t>(m_zusammenMit);
            // Adds without wrapping round: with a count of 4294967290 and 10 more, the limit
            // 4294967285 is exceeded and the sum stays at the maximum instead of falling to 4.
            channel->setZusammenhaengend(count > std::numeric_limits<uint32_t>::max() - more
                                             ? std::numeric_limits<uint32_t>::max()
                                             : count + more);
        }
        // Read again because the count may just have been raised. With "zusammenMit" 2 and a count
        // of 0, this element takes one unit and leaves 1, the next takes the last one, and the
        // third is free again: three elements are chained, each of the first two to its successor.
        const uint32_t count = channel->getZusammenhaengend();
        if (count != 0) {
            out.zwang.zusammenMitNaechstem = true;
            channel->setZusammenhaengend(count - 1);
        }
    }
    if (m_nichtVorSeiteSet) {
        out.zwang.nichtVorSeite = m_nichtVorSeite;
    }
    if (m_neueSeite) {
        out.zwang.neueSeite = true;
    }
    return true;
}

// Needs both coordinates, then settles the page range. The sources rank differently: for
// "druckAbsolut" the context variable beats the attribute, for "druckbereich" the attribute beats
// the context variable.
bool XMLHaruBasePlaceable::getPageCoordinates(OutputNode* node, DruckPosInfo& out) {
    if (!m_xposSet || !m_yposSet) {
        // Names one missing coordinate only; if both are missing it is xpos.
        VEMOPRINT_LOG_ERROR(256,
                            "Druckelement ist als \"statisch zu drucken\" markiert, enthaelt jedoch keine %s! - "
                            "Ausgabe wird ignoriert.",
                            m_xposSet ? "ypos" : "xpos");
        return false;
    }
    std::string text;
    const bool absolut = getContextString(node, VAR_DRUCK_ABSOLUT, text) ? vemo::util::string2Bool(text)
                                                                         : m_druckAbsolut;
    bool ausKontext = false;
    if (m_druckbereichSet) {
        text = m_druckbereich;
    } else if (getContextString(node, VAR_DRUCKBEREICH, text)) {
        ausKontext = true;
    } else {
        text = ALLE_SEITEN;
    }
    DruckPosInfoSeite seiten;
    seiten.parse(text.c_str());
    // Only a range from the context is held against the page limit here, and one end beyond it is
    // enough. The error line gives the length of a context value, not its text.
    if (ausKontext && (seiten.ersteSeite > HaruDokument::MAX_SEITEN || seiten.letzteSeite > HaruDokument::MAX_SEITEN)) {
        VEMOPRINT_LOG_ERROR(256, "Seitenbereich aus >%s< %s liegt nach Seite %d - Ausgabe wird ignoriert",
                            VAR_DRUCKBEREICH.c_str(), PrintUtil_valueLengthText(text).c_str(),
                            static_cast<int>(HaruDokument::MAX_SEITEN));
        return false;
    }
    // First and last page both counted from the start, or both from the end: their order is known now.
    if (seiten.ersteSeite > seiten.letzteSeite && (seiten.letzteSeite > 0 || seiten.ersteSeite < 0)) {
        // Reached for "5-3", as 5 > 3 and 3 > 0, and for -1 to -2, counted from the end. A range
        // from 2 to -1 does not get here: whether it is in order depends on the number of pages,
        // which is not known yet.
        if (ausKontext) {
            VEMOPRINT_LOG_ERROR(256, "Seitenbereich aus >%s< %s beginnt nach seiner letzten Seite - %s",
                                VAR_DRUCKBEREICH.c_str(), PrintUtil_valueLengthText(text).c_str(), AUSGABE_IGNORIERT);
        } else {
            logUnzulaessigerWert(VAR_DRUCKBEREICH,
                                 "Seitenbereich beginnt nach seiner letzten Seite - Ausgabe wird ignoriert");
        }
        return false;
    }
    out = DruckPosInfo(seiten, absolut ? DruckPosInfo::SEITE_RESERVIERT : DruckPosInfo::SEITE,
                       DruckPosition(m_xpos, DruckPosition::MM), DruckPosition(m_ypos, DruckPosition::MM));
    return true;
}

// The condition mirrors the choice of source in getPageCoordinates. If the ranking changes there,
// it must change here too, or the element names a variable its range did not come from.
void XMLHaruBasePlaceable::gibSeitenbereichHerkunft(OutputNode* node, DruckElement& element) const {
    std::string text;
    if (m_istStatischeAusgabe && !m_druckbereichSet && getContextString(node, VAR_DRUCKBEREICH, text)) {
        element.setSeitenbereichVariable(VAR_DRUCKBEREICH, text.size());
    }
}

// The context variable wins even when the attribute is set. If neither exists the answer is false
// and the caller leaves the element's spacing as it is.
bool XMLHaruBasePlaceable::getAbstandText(OutputNode* node, const std::string& variable, bool attributeSet,
                                          const std::string& attribute, std::string& out, bool& ausKontext) {
    ausKontext = getContextString(node, variable, out);
    if (ausKontext) {
        return true;
    }
    if (attributeSet) {
        out = attribute;
        return true;
    }
    return false;
}

// An empty variable name means that the text comes from the attribute. That decides the error
// line: attribute text may be quoted, context text is described by its length.
DruckPosition XMLHaruBasePlaceable::leseAbstand(const std::string& text, const std::string& variable,
                                                const char* attribut) {
    DruckPosition abstand;
    DruckPosition::Lesung lesung = DruckPosition::ZAHL;
    abstand.parse(text.c_str(), lesung); // a number followed by other text keeps what was read
    if (lesung != DruckPosition::ZAHL) {
        if (variable.empty()) {
            logUnzulaessigerWert(attribut, ANGABE_IGNORIERT);
        } else {
            VEMOPRINT_LOG_ERROR(variable.size() + 128, "Unzulaessiger Abstand aus >%s< %s - %s", variable.c_str(),
                                PrintUtil_valueLengthText(text).c_str(), ANGABE_IGNORIERT);
        }
        return DruckPosition();
    }
    // A percentage refers to the element's height, or to the flow area's; the page bounds both.
    const double seitenHoehe = DruckPosition(OUTPUTCHANNELPDF_SEITE_HOEHE_MM, DruckPosition::MM).get(0, DruckPosition::PT);
    // Tests the converted length, not the number read, since the conversion itself can overflow.
    // 297 mm are about 842 points, so "50%" is tested as about 421 points.
    if (std::isfinite(abstand.getFloat(seitenHoehe, DruckPosition::PT))) {
        return abstand;
    }
    if (variable.empty()) {
        VEMOPRINT_LOG_ERROR(text.size() + 96, "Abstand >%s< ist zu gross - %s", text.c_str(), ANGABE_IGNORIERT);
    } else {
        VEMOPRINT_LOG_ERROR(variable.size() + 128, "Abstand aus >%s< %s ist zu gross - %s", variable.c_str(),
                            PrintUtil_valueLengthText(text).c_str(), ANGABE_IGNORIERT);
    }
    return DruckPosition();
}

void XMLHaruBasePlaceable::getAbstaende(OutputChannelPDF*, DruckContainer*, OutputNode* node, DruckElement* element) {
    VEMOPRINT_TRACE_ENTER("XMLHaruBasePlaceable::getAbstaende");
    if (element == nullptr) {
        return;
    }
    std::string text;
    bool ausKontext = false;
    std::string davorVariable;
    std::string danachVariable;
    if (getAbstandText(node, VAR_PLATZ_DAVOR, m_platzDavorSet, m_platzDavor, text, ausKontext)) {
        // Stays empty for an attribute value, which both leseAbstand and setAbstandVariablen rely
        // on.
        davorVariable = ausKontext ? VAR_PLATZ_DAVOR : std::string();
        element->setAbstandDavor(leseAbstand(text, davorVariable, "platzDavor"));
    }
    if (getAbstandText(node, VAR_PLATZ_DANACH, m_platzDanachSet, m_platzDanach, text, ausKontext)) {
        danachVariable = ausKontext ? VAR_PLATZ_DANACH : std::string();
        element->setAbstandDanach(leseAbstand(text, danachVariable, "platzDanach"));
    }
    // A variable is recorded even if its spacing was refused and set to 0.
    element->setAbstandVariablen(davorVariable, danachVariable);
    VEMOPRINT_TRACE_LEAVE("XMLHaruBasePlaceable::getAbstaende");
}

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
