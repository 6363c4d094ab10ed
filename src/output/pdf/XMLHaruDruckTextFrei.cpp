/*
 * Prints the value of a context variable as a text turned by an angle and bound to the page.
 * render first checks the required attributes, then fetches the value, refuses absolute printing,
 * obtains a position and finally builds and adds the element. Each failed step ends the rendering
 * of this tag alone, before an element exists.
 */
#include "output/pdf/XMLHaruDruckTextFrei.h"

#include "druck/DruckContainer.h"
#include "druck/DruckTextFrei.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "output/pdf/XMLHaruAttributWorte.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

#include <memory>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {
// Takes the attribute first and the variable second; the call in render has to pass them in this
// order.
const char* const ATTRIBUT_FEHLT = "Attribut >%s< nicht definiert fuer die Variable >%s< - Ausgabe wird ignoriert";
}

XMLHaruDruckTextFrei::XMLHaruDruckTextFrei()
    : XMLHaruBasePlaceable("HaruDruckTextFrei"), m_inhaltSet(false), m_winkel(0.0), m_winkelSet(false),
      m_fontgroesse(8), m_fontgroesseSet(false), m_farbeSet(false), m_fett(false), m_ignoriereKeinInhalt(false) {
    // These two flags are inherited, so they are assigned in the body and cannot stand in the
    // initializer list.
    m_istStatischeAusgabe = true;
    m_druckAbsolut = false;
    // "breite" is bound by the placement part.
    addAttributeParameter("inhalt", PARAMETER_TYPE_STRING, &m_inhalt, &m_inhaltSet);
    addAttributeParameter("winkel", PARAMETER_TYPE_DOUBLE, &m_winkel, &m_winkelSet);
    addAttributeParameter("fontgroesse", PARAMETER_TYPE_INT, &m_fontgroesse, &m_fontgroesseSet);
    addAttributeParameter("farbe", PARAMETER_TYPE_STRING, &m_farbe, &m_farbeSet);
    addAttributeParameter("fett", PARAMETER_TYPE_BOOL, &m_fett, nullptr);
    addAttributeParameter("ignoriereKeinInhalt", PARAMETER_TYPE_BOOL, &m_ignoriereKeinInhalt, nullptr);
}

XMLHaruDruckTextFrei::~XMLHaruDruckTextFrei() {}

void XMLHaruDruckTextFrei::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckTextFrei::render");
    if (!m_inhaltSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("no content variable specified - ignoring field..."));
        return;
    }
    // Picks the first missing attribute in the order breite, winkel, ypos, and only that one is
    // logged. If winkel and ypos are both missing, the message names winkel. An absent xpos is not
    // refused here.
    const char* fehlt = !m_breiteSet ? "breite" : !m_winkelSet ? "winkel" : !m_yposSet ? "ypos" : nullptr;
    if (fehlt != nullptr) {
        VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128, ATTRIBUT_FEHLT, fehlt, m_inhalt.c_str());
        return;
    }
    // Must precede the lookup below, which reads node->context.
    if (container == nullptr || node == nullptr) {
        VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128, "Kein Container fuer die Ausgabe von >%s< - Ausgabe wird ignoriert",
                            m_inhalt.c_str());
        return;
    }
    std::string wert;
    if (!getContextVariableAsString(node->context.get(), m_inhalt, wert)) {
        // A missing value is either an error or, with this attribute, passed over in silence. The
        // id is logged as 0 when there is no context or no format context.
        if (!m_ignoriereKeinInhalt) {
            const unsigned id =
                !node->context.isNull() && !node->context->formatContext.isNull() ? node->context->formatContext->id : 0;
            VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128,
                                "Kein Wert mit Schluessel=\"%s\" im Context mit ID=%u definiert. Ignoring this entry!",
                                m_inhalt.c_str(), id);
        }
        return;
    }
    VEMOPRINT_LOG_DEBUG(m_inhalt.size() + 128, "Drucke Text mit Winkel >%f< f\374r Feld >%s<", m_winkel,
                        m_inhalt.c_str());
    std::string absolut;
    // Either source is enough to refuse the output: the context variable or the tag's own flag.
    // The text is converted only if the variable was found. As the value lookup comes first, a
    // text without value never gets this message.
    if ((getContextString(node, "druckAbsolut", absolut) && vemo::util::string2Bool(absolut)) || m_druckAbsolut) {
        VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128,
                            ">XMLHaruDruckTextFrei< kann nicht absolut gedruckt werden - Ausgabe von >%s< wird "
                            "ignoriert",
                            m_inhalt.c_str());
        return;
    }
    DruckPosInfo posInfo(false);
    if (!ermittlePosition(m_inhalt.c_str(), channel, container, node, posInfo)) {
        return;
    }
    // The position is settled before the element is built, and the smart pointer frees the text if
    // a later step throws.
    std::unique_ptr<DruckTextFrei> text(new DruckTextFrei(posInfo, wert,
                                                          OutputChannelPDFUtils_getFontGroesse(m_fontgroesse, m_inhalt),
                                                          DruckText::SERIFENLOS, false, false, false, 0.0f));
    text->setWinkel(DruckPosition::alsFloat(m_winkel)); // beyond the float range: infinite, refused when drawn
    text->setFett(m_fett);
    DruckFarbe::Farbe farbe = DruckFarbe::SCHWARZ;
    // Without the attribute, or with a word that cannot be read, no colour is set and the text
    // keeps the one from its construction.
    if (m_farbeSet && XMLHaruAttributWorte_leseFarbe(m_farbe, farbe)) {
        text->setFarbe(farbe);
    }
    // Needs the element through the smart pointer, so it has to run before release() gives it up
    // in the next step.
    gibSeitenbereichHerkunft(node, *text);
    container->add(text.release(), true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckTextFrei::render");
}

BaseObject* AllocatorXMLHaruDruckTextFrei::allocate() { return new XMLHaruDruckTextFrei(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
