/*
 * Looks up the value of a context variable, wraps it in a text element, applies the configured
 * look and hands it to the container. render and renderMitBreite both lead into renderText and
 * differ only in where the width comes from. The width travels as an argument, so a column can
 * override it without changing the tag, which may be rendered again. A missing value goes to
 * logFehlenderWert, which decides whether and how loudly it is reported.
 */
#include "output/pdf/XMLHaruDruckText.h"

#include "druck/DruckText.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckZeile.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "output/pdf/XMLHaruAttributWorte.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

#include <memory>
#include <sstream>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {
const std::string VAR_FELD_KENNUNG = "feld.kennung";
const std::string VAR_KENNZAHL_IGNORIERT = "feld.kennzahlIgnoriert";
} // namespace

XMLHaruDruckText::XMLHaruDruckText()
    : XMLHaruBasePlaceable("HaruDruckText"), m_inhaltSet(false), m_fontgroesse(8), m_fontgroesseSet(false),
      m_textumbruch(false), m_fett(false), m_unterstrichen(false), m_ersetzeSeitenzahlen(false),
      m_ignoriereKeinInhalt(false), m_farbeSet(false) {
    registerParameters();
}

XMLHaruDruckText::~XMLHaruDruckText() {}

// "breite" is bound by the placement part.
void XMLHaruDruckText::registerParameters() {
    addAttributeParameter("inhalt", PARAMETER_TYPE_STRING, &m_inhalt, &m_inhaltSet);
    addAttributeParameter("fontgroesse", PARAMETER_TYPE_INT, &m_fontgroesse, &m_fontgroesseSet);
    // The boolean attributes have no "Set" flag, because leaving one out means the same as giving
    // false.
    addAttributeParameter("textumbruch", PARAMETER_TYPE_BOOL, &m_textumbruch, nullptr);
    // The frame attributes are bound straight to the fields of m_rahmen, which evaluates them
    // itself when renderText calls anwenden.
    addAttributeParameter("rand", PARAMETER_TYPE_INT, &m_rahmen.rand, &m_rahmen.randSet);
    addAttributeParameter("fett", PARAMETER_TYPE_BOOL, &m_fett, nullptr);
    addAttributeParameter("unterstrichen", PARAMETER_TYPE_BOOL, &m_unterstrichen, nullptr);
    addAttributeParameter("rahmen", PARAMETER_TYPE_STRING, &m_rahmen.rahmen, &m_rahmen.rahmenSet);
    addAttributeParameter("rahmenstil", PARAMETER_TYPE_STRING, &m_rahmen.rahmenstil, &m_rahmen.rahmenstilSet);
    addAttributeParameter("farbe", PARAMETER_TYPE_STRING, &m_farbe, &m_farbeSet);
    addAttributeParameter("ausrichtung", PARAMETER_TYPE_STRING, &m_rahmen.ausrichtung, &m_rahmen.ausrichtungSet);
    addAttributeParameter("ersetzeSeitenzahlen", PARAMETER_TYPE_BOOL, &m_ersetzeSeitenzahlen, nullptr);
    addAttributeParameter("ignoriereKeinInhalt", PARAMETER_TYPE_BOOL, &m_ignoriereKeinInhalt, nullptr);
}

// Without the attribute "breite" renderText refuses the output. Texts inside a column may leave it
// out, since XMLHaruDruckSpalte then calls renderMitBreite.
void XMLHaruDruckText::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    renderText(channel, container, node, m_breiteSet, m_breite);
}

// Passes true for the flag, so the check for a missing width is met whatever the tag's own
// attribute says.
void XMLHaruDruckText::renderMitBreite(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                                       double breiteMm) {
    renderText(channel, container, node, true, breiteMm);
}

// Works in a fixed order: attributes, container and node, value, position, and only then the
// element. Each failed step logs or delegates the message and returns, so nothing is added half
// configured.
void XMLHaruDruckText::renderText(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                                  bool breiteSet, double breiteMm) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckText::render");
    if (!m_inhaltSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("no content variable specified - ignoring field..."));
        return;
    }
    if (!breiteSet) {
        VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128,
                            "No width specified in format info used to printout field=\"%s\". Ignoring output",
                            m_inhalt.c_str());
        return;
    }
    // Has to come before the lookup, which reads node->context.
    if (container == nullptr || node == nullptr) {
        VEMOPRINT_LOG_ERROR(m_inhalt.size() + 128, "Kein Container fuer die Ausgabe von >%s< - Ausgabe wird ignoriert",
                            m_inhalt.c_str());
        return;
    }
    std::string wert;
    if (!getContextVariableAsString(node->context.get(), m_inhalt, wert)) {
        logFehlenderWert(node);
        return;
    }
    VEMOPRINT_LOG_DEBUG(m_inhalt.size() + 128, "Print text at position %d for field \"%s\"", m_xpos,
                        m_inhalt.c_str());
    DruckPosInfo posInfo(false);
    if (!ermittlePosition(m_inhalt.c_str(), channel, container, node, posInfo)) {
        return;
    }
    const float fontGroesse = OutputChannelPDFUtils_getFontGroesse(m_fontgroesse, m_inhalt);
    // Owns the text until it is handed over, so a return or an exception on the way frees it.
    std::unique_ptr<DruckText> text;
    if (!m_ersetzeSeitenzahlen) {
        DruckPosition rahmenDicke;
        rahmenDicke.parse("0");
        // The arguments are neutral starting values. Bold, underline, colour and frame are set
        // further down, in one place for both kinds of text.
        text.reset(new DruckText(posInfo, wert, fontGroesse, DruckText::SERIFENLOS, false, false, false,
                                 DruckAttribute::AUSRICHTUNG_LINKS, false, DruckAttribute::RAHMEN_KEIN,
                                 DruckLinie::DURCHGEZOGEN, rahmenDicke, DruckFarbe::SCHWARZ, 0.0f));
    } else if (dynamic_cast<DruckZeile*>(container) != nullptr) {
        // Only the direct container is tested, not the ones around it.
        VEMOPRINT_LOG_WARN(m_inhalt.size() + 256,
                           "Fehler bei Ausgabe von >%s<! Ein >XMLHaruDruckText< mit gesetztem Attribut >%s< ist "
                           "nicht innerhalb einer >XMLHaruDruckZeile< erlaubt - Ausgabe wird ignoriert",
                           m_inhalt.c_str(), "ersetzeSeitenzahlen");
        return;
    } else {
        text.reset(new DruckTextSeite(posInfo, wert, fontGroesse, DruckText::SERIFENLOS, false, false, false,
                                      DruckAttribute::AUSRICHTUNG_LINKS, false));
    }
    text->setBreite(DruckPosition(breiteMm, DruckPosition::MM));
    // The attribute and the setter have opposite meanings: textumbruch is false by default, which
    // makes the text single-line.
    text->setEinzeilig(!m_textumbruch);
    text->setFett(m_fett);
    text->setUnterstrichen(m_unterstrichen);
    DruckFarbe::Farbe farbe = DruckFarbe::SCHWARZ;
    // An absent attribute or a word that cannot be read leaves setFarbe uncalled, and the text
    // keeps the colour it was built with.
    if (m_farbeSet && XMLHaruAttributWorte_leseFarbe(m_farbe, farbe)) {
        text->setFarbe(farbe);
    }
    // Gets the width of this rendering and not m_breite, so that the frame matches a text whose
    // width was set by its column.
    m_rahmen.anwenden(*text, *this, breiteMm);
    gibSeitenbereichHerkunft(node, *text);
    // release() empties the pointer, so every step that uses *text has to stand before this line.
    container->add(text.release(), true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckText::render");
}

// Builds one message and picks its level. The caller must pass a node that is not null, as its
// context is read without a test; the context itself may be null. With "ignoriereKeinInhalt" it
// stays silent, including the debug dump.
void XMLHaruDruckText::logFehlenderWert(OutputNode* node) const {
    if (m_ignoriereKeinInhalt) {
        return;
    }
    OutputContext* context = node->context.get();
    std::string detail;
    std::string kennung;
    // The field's own identifier is preferred. Without it the message names the id of the format
    // context, where 0 also stands for a missing context or format context.
    if (getContextVariableAsString(context, VAR_FELD_KENNUNG, kennung)) {
        detail = "bei Feld mit Kennung=" + kennung;
    } else {
        const unsigned id = context != nullptr && !context->formatContext.isNull() ? context->formatContext->id : 0;
        detail = "im Context mit ID=" + vemo::util::unsigned2String(id);
    }
    const std::string message = vemo::util::getFormattedString(
        m_inhalt.size() + detail.size() + 128, "Kein Wert mit Schluessel=\"%s\" %s definiert. Ignoriere die Ausgabe!",
        m_inhalt.c_str(), detail.c_str());
    // The presence of the entry is enough, its value is not read; it lowers the message from a
    // warning to an information.
    if (context != nullptr && context->hasEntry(VAR_KENNZAHL_IGNORIERT)) {
        VEMOPRINT_LOGTEXT_INFO(message + " [Kennzahl-Loeschung]");
    } else {
        VEMOPRINT_LOGTEXT_WARN(message);
    }
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    // The whole context is written out as text only if there is a debug logger to receive it.
    if (debugLogger != nullptr && context != nullptr) {
        std::ostringstream dump;
        context->dump(dump);
        VEMOPRINT_LOG_DEBUG_WITH(debugLogger, dump.str().size() + 64, "Dump des OutputNodes: %s", dump.str().c_str());
    }
}

BaseObject* AllocatorXMLHaruDruckText::allocate() { return new XMLHaruDruckText(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
