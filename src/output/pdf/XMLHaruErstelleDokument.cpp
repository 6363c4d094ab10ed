#include "output/pdf/XMLHaruErstelleDokument.h"

#include "druck/DruckDokument.h"
#include "druck/haru/HaruLesezeichenTitel.h"
#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {
const char* const KEIN_NAME = "-";
const char* const ATTRIBUT_LESEZEICHEN = "lesezeichen";
} // namespace

XMLHaruErstelleDokument::XMLHaruErstelleDokument()
    : XMLHaruBaseXMLConfigObject("XMLHaruErstelleDokument"), m_lesezeichenSet(false) {
    addAttributeParameter(ATTRIBUT_LESEZEICHEN, PARAMETER_TYPE_STRING, &m_lesezeichen, &m_lesezeichenSet);
}

XMLHaruErstelleDokument::~XMLHaruErstelleDokument() {}

void XMLHaruErstelleDokument::render(OutputChannelPDF* channel, DruckContainer*, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruErstelleDokument::render");
    if (channel == nullptr) {
        return;
    }
    std::string name = KEIN_NAME;
    // Present but empty names no variable either.
    if (m_lesezeichenSet || isAttributePresent(ATTRIBUT_LESEZEICHEN)) {
        if (m_lesezeichen.empty() || !getContextString(node, m_lesezeichen, name)) {
            name = KEIN_NAME;
            VEMOPRINT_LOG_ERROR(m_lesezeichen.size() + 128,
                                "Konnte Variable >%s< nicht im Context finden - verwende >%s< als Lesezeichen",
                                m_lesezeichen.c_str(), KEIN_NAME);
        }
    } else {
        VEMOPRINT_LOG_ERROR(256,
                            "Zur Angabe eines HaruDokuments ist ein Attribut >%s< mit Referenz auf eine gueltige "
                            "Variable erforderlich - verwende >%s< als Lesezeichen",
                            "lesezeichen", KEIN_NAME);
    }
    name = HaruLesezeichenTitel_gekuerzt(name, m_lesezeichen.empty() ? "Lesezeichen" : m_lesezeichen);
    VEMOPRINT_LOG_DEBUG(name.size() + 96, "Erstelle neues DruckDokument mit Lesezeichen >%s<.", name.c_str());
    channel->createNewDocument(name);
    DruckDokument* dokument = channel->getCurOutputDocument();
    if (dokument == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("Kein Dokument vorhanden (konnte vielleicht nicht erstellt werden?) - Abbruch"));
        return;
    }
    renderChildren(channel, dokument, node,
                   "Got an unknown Element within >XMLHaruErstelleDokument<. Ignoring it...");
    VEMOPRINT_TRACE_LEAVE("XMLHaruErstelleDokument::render");
}

BaseObject* AllocatorXMLHaruErstelleDokument::allocate() { return new XMLHaruErstelleDokument(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
