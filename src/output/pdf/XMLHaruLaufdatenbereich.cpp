#include "output/pdf/XMLHaruLaufdatenbereich.h"

#include "druck/DruckDokument.h"
#include "druck/DruckPosition.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

#include <utility>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {

// The page of the drawing layer: A4 portrait, in millimetres.
const long long SEITE_BREITE_MM = 210;
const long long SEITE_HOEHE_MM = static_cast<long long>(OUTPUTCHANNELPDF_SEITE_HOEHE_MM);
const char* const ANGABE_IGNORIERT = "Angabe wird ignoriert";

} // namespace

XMLHaruLaufdatenbereich::XMLHaruLaufdatenbereich()
    : XMLHaruBaseXMLConfigObject("HaruLaufdatenbereich"), m_randOben(0), m_randRechts(0), m_randUnten(0),
      m_randLinks(0), m_randObenSet(false), m_randRechtsSet(false), m_randUntenSet(false), m_randLinksSet(false) {
    addAttributeParameter("randOben", PARAMETER_TYPE_INT, &m_randOben, &m_randObenSet);
    addAttributeParameter("randRechts", PARAMETER_TYPE_INT, &m_randRechts, &m_randRechtsSet);
    addAttributeParameter("randUnten", PARAMETER_TYPE_INT, &m_randUnten, &m_randUntenSet);
    addAttributeParameter("randLinks", PARAMETER_TYPE_INT, &m_randLinks, &m_randLinksSet);
}

XMLHaruLaufdatenbereich::~XMLHaruLaufdatenbereich() {}

void XMLHaruLaufdatenbereich::render(OutputChannelPDF*, DruckContainer* container, OutputNode*) {
    VEMOPRINT_TRACE_ENTER("XMLHaruLaufdatenbereich::render");
    if (!m_randObenSet || !m_randRechtsSet || !m_randUntenSet || !m_randLinksSet) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Zur Angabe eines Laufdatenbereichs sind 4 Raender erforderlich. "
                                            "Mindestens eine Angabe fehlt in der Seitenbeschreibung - wird ignoriert"));
        return;
    }
    const char* const namen[] = {"randOben", "randRechts", "randUnten", "randLinks"};
    int32_t raender[] = {m_randOben, m_randRechts, m_randUnten, m_randLinks};
    const int32_t standard[] = {OutputChannelPDF::RAND_OBEN_MM, OutputChannelPDF::RAND_RECHTS_MM,
                                OutputChannelPDF::RAND_UNTEN_MM, OutputChannelPDF::RAND_LINKS_MM};
    for (size_t i = 0; i < 4; ++i) {
        if (raender[i] < 0) {
            logUnzulaessigerWert(namen[i], ANGABE_IGNORIERT);
            raender[i] = standard[i];
        }
    }
    // Opposite margins that leave no room: the larger one takes its default,
    // and should that not do, the other one as well.
    const size_t paare[][2] = {{0, 2}, {3, 1}};
    const long long seiten[] = {SEITE_HOEHE_MM, SEITE_BREITE_MM};
    for (size_t p = 0; p < 2; ++p) {
        size_t groesser = paare[p][0];
        size_t kleiner = paare[p][1];
        if (raender[kleiner] > raender[groesser]) {
            std::swap(groesser, kleiner);
        }
        for (size_t seite : {groesser, kleiner}) {
            if (static_cast<long long>(raender[groesser]) + raender[kleiner] < seiten[p]) {
                break;
            }
            logUnzulaessigerWert(namen[seite], ANGABE_IGNORIERT);
            raender[seite] = standard[seite];
        }
    }
    DruckDokument* dokument = dynamic_cast<DruckDokument*>(container);
    if (dokument == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Die Angabe des Laufdatenbereichs ist nur direkt unter <vorlage> erlaubt - wird ignoriert"));
        return;
    }
    VEMOPRINT_LOG_DEBUG(256, "Laufdatenbereich wird gesetzt auf: %s",
                        vemo::util::getFormattedString(128, "{randoben=%d,randrechts=%d,randunten=%d,randlinks=%d}",
                                                       raender[0], raender[1], raender[2], raender[3])
                            .c_str());
    dokument->setRandLinks(DruckPosition(raender[3], DruckPosition::MM));
    dokument->setRandRechts(DruckPosition(raender[1], DruckPosition::MM));
    dokument->setRandOben(DruckPosition(raender[0], DruckPosition::MM));
    dokument->setRandUnten(DruckPosition(raender[2], DruckPosition::MM));
    VEMOPRINT_TRACE_LEAVE("XMLHaruLaufdatenbereich::render");
}

BaseObject* AllocatorXMLHaruLaufdatenbereich::allocate() { return new XMLHaruLaufdatenbereich(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
