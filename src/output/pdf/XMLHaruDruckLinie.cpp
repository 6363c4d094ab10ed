/*
 * Turns a configured tag into one horizontal line element and adds it to the container it is
 * handed. The constructor binds each attribute to a member and a "Set" flag, and render reads
 * these pairs later. render checks the length first, then obtains a position, then reads thickness
 * and style, and adds the line last. A fault in length or position drops the line, while a fault
 * in thickness or style only falls back to 0 mm or a solid line.
 */
#include "output/pdf/XMLHaruDruckLinie.h"

#include "druck/DruckContainer.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckPosInfo.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

// The thickness is kept as text and starts as "0", so render can parse it even when the attribute
// is absent.
XMLHaruDruckLinie::XMLHaruDruckLinie()
    : XMLHaruBasePlaceable("HaruDruckLinie"), m_laenge(0.0), m_laengeSet(false), m_dicke("0"), m_dickeSet(false),
      m_stil("DURCHGEZOGEN"), m_stilSet(false) {
    addAttributeParameter("laenge", PARAMETER_TYPE_DOUBLE, &m_laenge, &m_laengeSet);
    addAttributeParameter("dicke", PARAMETER_TYPE_STRING, &m_dicke, &m_dickeSet);
    addAttributeParameter("stil", PARAMETER_TYPE_STRING, &m_stil, &m_stilSet);
}

XMLHaruDruckLinie::~XMLHaruDruckLinie() {}

// Writes out only on success; both refusals return false and leave it as the caller passed it.
bool XMLHaruDruckLinie::getPrintCoordinates(OutputChannelPDF*, DruckContainer*, OutputNode*, DruckPosInfo& out) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckLinie::getPrintCoordinates");
    if (!m_xposSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("No x-position specified in format info Ignoring output"));
        return false;
    }
    if (m_istStatischeAusgabe) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Linie ist als \"statisch zu drucken\" markiert, wird jedoch nicht "
                                            "unterstuetzt! - Ausgabe wird ignoriert."));
        return false;
    }
    DruckPosition y;
    // The height is fixed here and "ypos" is not consulted, so a configured ypos does not change
    // the coordinates returned.
    y.parse("100%");
    out = DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::INHALT_RESERVIERT,
                       DruckPosition(m_xpos, DruckPosition::MM), y);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckLinie::getPrintCoordinates");
    return true;
}

void XMLHaruDruckLinie::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckLinie::render");
    VEMOPRINT_LOG_DEBUG(64, "Print linie at position %d", m_xpos);
    // The flag has to be tested because the initial 0.0 would pass the sign test below and look
    // like a length given as 0.
    if (!m_laengeSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("no length specified - ignoring field..."));
        return;
    }
    if (m_laenge < 0.0) {
        logUnzulaessigerWert("laenge", "Ausgabe wird ignoriert");
        return;
    }
    DruckPosInfo posInfo(false);
    if (!ermittlePosition("XMLHaruDruckLinie", channel, container, node, posInfo)) {
        return;
    }
    DruckPosition dicke;
    DruckPosition::Lesung lesung = DruckPosition::ZAHL;
    dicke.parse(m_dicke.c_str(), lesung);
    // The sign is looked at only after the text was read as a number and accepted as a thickness.
    // Both branches end in 0 mm, so the line is still added.
    if (lesung != DruckPosition::ZAHL || !OutputChannelPDFUtils_isStrichdicke(dicke)) {
        logUnzulaessigerWert("dicke", "Angabe wird ignoriert");
        dicke = DruckPosition(0.0, DruckPosition::MM);
    } else if (dicke.getWert() < 0.0) {
        VEMOPRINT_LOG_ERROR(m_dicke.size() + 96, "Negative Liniendicke >%s< - verwende 0 mm", m_dicke.c_str());
        dicke = DruckPosition(0.0, DruckPosition::MM);
    }
    DruckLinie::LinienArt art = DruckLinie::DURCHGEZOGEN;
    // Without the attribute the lookup is skipped and the line stays solid. After a failed lookup
    // art is set again, so the result does not depend on what the lookup left in it.
    if (m_stilSet && !OutputChannelPDFUtils_getLinienArt(m_stil, art)) {
        VEMOPRINT_LOG_ERROR(m_stil.size() + 64, "Unknown line type given: %s. Ignoring it...", m_stil.c_str());
        art = DruckLinie::DURCHGEZOGEN;
    }
    container->add(new DruckLinieWaagrecht(posInfo, DruckPosition(m_laenge, DruckPosition::MM), dicke, art), true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckLinie::render");
}

BaseObject* AllocatorXMLHaruDruckLinie::allocate() { return new XMLHaruDruckLinie(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
