/*
 * Renders the flow-text box tag: it finds the position, builds a box with neutral defaults,
 * applies the attributes, renders the children into the box and finally hands it to the container.
 */
#include "output/pdf/XMLHaruDruckFliesstextBox.h"

#include "druck/DruckContainer.h"
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckPosInfo.h"
#include "util/PrintLog.h"

#include <memory>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

// The frame attributes are bound straight into m_rahmen, whose anwenden later transfers them to
// the box.
XMLHaruDruckFliesstextBox::XMLHaruDruckFliesstextBox()
    : XMLHaruBasePlaceable("HaruDruckFliesstextBox"), m_minhoehe(0), m_minhoeheSet(false) {
    // "breite" is bound by the placement part.
    addAttributeParameter("rand", PARAMETER_TYPE_INT, &m_rahmen.rand, &m_rahmen.randSet);
    addAttributeParameter("rahmen", PARAMETER_TYPE_STRING, &m_rahmen.rahmen, &m_rahmen.rahmenSet);
    addAttributeParameter("rahmenstil", PARAMETER_TYPE_STRING, &m_rahmen.rahmenstil, &m_rahmen.rahmenstilSet);
    addAttributeParameter("ausrichtung", PARAMETER_TYPE_STRING, &m_rahmen.ausrichtung, &m_rahmen.ausrichtungSet);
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
    // Left-aligned, without frame and with zero thickness: these values remain where an attribute
    // is missing or refused. The unique_ptr frees the box if anything throws before the handover.
    std::unique_ptr<DruckFliesstextBox> box(
        new DruckFliesstextBox(posInfo, DruckAttribute::AUSRICHTUNG_LINKS, DruckAttribute::RAHMEN_KEIN,
                               DruckLinie::DURCHGEZOGEN, rahmenDicke, DruckPosition(0.0, DruckPosition::MM)));
    // The width goes along because the limit for "rand" depends on it; 0 stands for no usable
    // width.
    m_rahmen.anwenden(*box, *this, m_breiteSet && m_breite > 0 ? m_breite : 0);
    if (m_minhoeheSet && m_minhoehe > 0) {
        box->setMinHoehe(DruckPosition(m_minhoehe, DruckPosition::MM));
    } else if (m_minhoeheSet && m_minhoehe < 0) {
        // Unlike "breite", a negative "minhoehe" is not cleared when the attributes are set, so it
        // is reported at each rendering. Zero is passed over silently.
        logUnzulaessigerWert("minhoehe", "Angabe wird ignoriert");
    }
    if (m_breiteSet && m_breite > 0) {
        box->setBreite(DruckPosition(m_breite, DruckPosition::MM));
    } else {
        // Only logged: the box is still filled and added, just without setBreite. A negative width
        // arrives here as well, since setParameters has already cleared its flag.
        VEMOPRINT_LOGTEXT_ERROR(std::string("Fliesstextbox muss Breite gesetzt haben!"));
    }
    gibSeitenbereichHerkunft(node, *box);
    renderChildren(channel, box.get(), node,
                   "Got an unknown child element within <XMLHaruDruckFliesstextBox>. Ignored...");
    // Ownership passes to the container with the second argument. box is empty afterwards, so
    // everything that uses it must come before this line.
    container->add(box.release(), true);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckFliesstextBox::render");
}

BaseObject* AllocatorXMLHaruDruckFliesstextBox::allocate() { return new XMLHaruDruckFliesstextBox(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
