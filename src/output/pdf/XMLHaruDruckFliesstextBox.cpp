#include "output/pdf/XMLHaruDruckFliesstextBox.h"

#include "druck/DruckContainer.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckPosInfo.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

#include <memory>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckFliesstextBox::XMLHaruDruckFliesstextBox()
    : XMLHaruBasePlaceable("HaruDruckFliesstextBox"), m_rand(0), m_randSet(false), m_rahmenSet(false),
      m_rahmenstilSet(false), m_ausrichtungSet(false), m_minhoehe(0), m_minhoeheSet(false) {
    // "breite" is bound by the placement part.
    addAttributeParameter("rand", PARAMETER_TYPE_INT, &m_rand, &m_randSet);
    addAttributeParameter("rahmen", PARAMETER_TYPE_STRING, &m_rahmen, &m_rahmenSet);
    addAttributeParameter("rahmenstil", PARAMETER_TYPE_STRING, &m_rahmenstil, &m_rahmenstilSet);
    addAttributeParameter("ausrichtung", PARAMETER_TYPE_STRING, &m_ausrichtung, &m_ausrichtungSet);
    addAttributeParameter("minhoehe", PARAMETER_TYPE_INT, &m_minhoehe, &m_minhoeheSet);
}

XMLHaruDruckFliesstextBox::~XMLHaruDruckFliesstextBox() {}

void XMLHaruDruckFliesstextBox::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckFliesstextBox::render");
    DruckPosInfo posInfo(false);
    if (container == nullptr || !getPrintCoordinates(channel, container, node, posInfo)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(
            "Positionsermittlung fuer die Ausgabe von Fliestesxtrahmen fehlgeschlagen - Ausgabe wird ignoriert"));
        return;
    }
    DruckPosition rahmenDicke;
    rahmenDicke.parse("0");
    std::unique_ptr<DruckFliesstextBox> box(
        new DruckFliesstextBox(posInfo, DruckAttribute::AUSRICHTUNG_LINKS, DruckAttribute::RAHMEN_KEIN,
                               DruckLinie::DURCHGEZOGEN, rahmenDicke, DruckPosition(0.0, DruckPosition::MM)));
    if (m_randSet && m_rand >= 0) {
        box->setRand(DruckPosition(m_rand, DruckPosition::MM));
    }
    if (m_rahmenSet) {
        int rahmenArt = 0;
        DruckPosition dicke;
        if (parseRahmen(m_rahmen, rahmenArt, dicke)) {
            box->setRahmen(static_cast<DruckAttribute::RahmenArt>(rahmenArt));
            box->setRahmenDicke(dicke);
        } else {
            VEMOPRINT_LOG_ERROR(m_rahmen.size() + 64, "Unknown border type given: %s. Ignoring it...",
                                m_rahmen.c_str());
        }
    }
    if (m_rahmenstilSet) {
        const std::string wort = vemo::util::toupper(m_rahmenstil);
        DruckLinie::LinienArt art;
        if (OutputChannelPDFUtils_getLinienArt(wort, art)) {
            box->setRahmenLinienArt(art);
        } else {
            VEMOPRINT_LOG_ERROR(wort.size() + 64, "Unknown border line type given: %s. Ignoring it...", wort.c_str());
        }
    }
    if (m_ausrichtungSet) {
        const std::string wort = vemo::util::toupper(m_ausrichtung);
        DruckAttribute::Ausrichtung ausrichtung;
        if (OutputChannelPDFUtils_getAusrichtung(wort, ausrichtung)) {
            box->setAusrichtung(ausrichtung);
        } else {
            VEMOPRINT_LOG_ERROR(wort.size() + 64, "Unbekannte Ausrichtung: %s. Wert wird ignoriert...", wort.c_str());
        }
    }
    if (m_minhoeheSet && m_minhoehe > 0) {
        box->setMinHoehe(DruckPosition(m_minhoehe, DruckPosition::MM));
    }
    if (m_breiteSet && m_breite > 0) {
        box->setBreite(DruckPosition(m_breite, DruckPosition::MM));
    } else {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Fliesstextbox muss Breite gesetzt haben!"));
    }
    renderChildren(channel, box.get(), node,
                   "Got an unknown child element within <XMLHaruDruckFliesstextBox>. Ignored...");
    container->add(box.release(), true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckFliesstextBox::render");
}

BaseObject* AllocatorXMLHaruDruckFliesstextBox::allocate() { return new XMLHaruDruckFliesstextBox(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
