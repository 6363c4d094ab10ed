#include "output/pdf/XMLHaruDruckTrennlinie.h"

#include "druck/DruckContainer.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckTrennlinie.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckTrennlinie::XMLHaruDruckTrennlinie()
    : XMLHaruBasePlaceable("HaruDruckTrennlinie"), m_dickeSet(false), m_stilSet(false) {
    addAttributeParameter("dicke", PARAMETER_TYPE_STRING, &m_dicke, &m_dickeSet);
    addAttributeParameter("stil", PARAMETER_TYPE_STRING, &m_stil, &m_stilSet);
}

XMLHaruDruckTrennlinie::~XMLHaruDruckTrennlinie() {}

void XMLHaruDruckTrennlinie::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckTrennlinie::render");
    DruckPosInfo posInfo(false);
    if (!ermittlePosition("XMLHaruDruckTrennlinie", channel, container, node, posInfo)) {
        return;
    }
    DruckPosition dicke;
    dicke.parse("0.5");
    if (m_dickeSet) {
        // Read and bounded as a line's thickness; a refused one keeps 0.5 mm.
        DruckPosition gegeben;
        DruckPosition::Lesung lesung = DruckPosition::ZAHL;
        gegeben.parse(m_dicke.c_str(), lesung);
        if (lesung != DruckPosition::ZAHL || !OutputChannelPDFUtils_isStrichdicke(gegeben)) {
            logUnzulaessigerWert("dicke", "Angabe wird ignoriert");
        } else if (gegeben.getWert() < 0.0) {
            VEMOPRINT_LOG_ERROR(m_dicke.size() + 96, "Negative Liniendicke >%s< - verwende 0.5 mm", m_dicke.c_str());
        } else {
            dicke = gegeben;
        }
    }
    DruckLinie::LinienArt art = DruckLinie::DURCHGEZOGEN;
    if (m_stilSet && !OutputChannelPDFUtils_getLinienArt(m_stil, art)) {
        VEMOPRINT_LOG_ERROR(m_stil.size() + 64, "Unknown line type given: %s. Ignoring it...", m_stil.c_str());
        art = DruckLinie::DURCHGEZOGEN;
    }
    DruckTrennlinie* linie = new DruckTrennlinie(posInfo, dicke, art);
    gibSeitenbereichHerkunft(node, *linie);
    container->add(linie, true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckTrennlinie::render");
}

BaseObject* AllocatorXMLHaruDruckTrennlinie::allocate() { return new XMLHaruDruckTrennlinie(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
