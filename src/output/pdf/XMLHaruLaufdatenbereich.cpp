#include "output/pdf/XMLHaruLaufdatenbereich.h"

#include "druck/DruckDokument.h"
#include "druck/DruckPosition.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {

// The page of the drawing layer: A4 portrait, in millimetres.
const long long SEITE_BREITE_MM = 210;
const long long SEITE_HOEHE_MM = 297;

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
    const int32_t raender[] = {m_randOben, m_randRechts, m_randUnten, m_randLinks};
    for (size_t i = 0; i < 4; ++i) {
        if (raender[i] < 0) {
            logUnzulaessigerWert(namen[i], "Laufdatenbereich wird ignoriert");
            return;
        }
    }
    if (!lassenFlussFrei("randOben", m_randOben, "randUnten", m_randUnten, SEITE_HOEHE_MM) ||
        !lassenFlussFrei("randLinks", m_randLinks, "randRechts", m_randRechts, SEITE_BREITE_MM)) {
        return;
    }
    DruckDokument* dokument = dynamic_cast<DruckDokument*>(container);
    if (dokument == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Die Angabe des Laufdatenbereichs ist nur direkt unter <vorlage> erlaubt - wird ignoriert"));
        return;
    }
    VEMOPRINT_LOG_DEBUG(256, "Laufdatenbereich wird gesetzt auf: %s",
                        vemo::util::getFormattedString(128, "{randoben=%d,randrechts=%d,randunten=%d,randlinks=%d}",
                                                       m_randOben, m_randRechts, m_randUnten, m_randLinks)
                            .c_str());
    dokument->setRandLinks(DruckPosition(m_randLinks, DruckPosition::MM));
    dokument->setRandRechts(DruckPosition(m_randRechts, DruckPosition::MM));
    dokument->setRandOben(DruckPosition(m_randOben, DruckPosition::MM));
    dokument->setRandUnten(DruckPosition(m_randUnten, DruckPosition::MM));
    VEMOPRINT_TRACE_LEAVE("XMLHaruLaufdatenbereich::render");
}

bool XMLHaruLaufdatenbereich::lassenFlussFrei(const char* erster, int32_t ersterRand, const char* zweiter,
                                              int32_t zweiterRand, long long seite) {
    if (static_cast<long long>(ersterRand) + zweiterRand < seite) {
        return true;
    }
    logUnzulaessigerWert(ersterRand >= zweiterRand ? erster : zweiter, "Laufdatenbereich wird ignoriert");
    return false;
}

BaseObject* AllocatorXMLHaruLaufdatenbereich::allocate() { return new XMLHaruLaufdatenbereich(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
