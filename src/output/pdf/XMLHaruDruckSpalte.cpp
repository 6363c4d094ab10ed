/*
 * Builds one column of a table row and fills it with the tag's children. The current entry of the
 * channel's print stack supplies both the row and the column definitions, so XMLHaruDruckSpalteDef
 * must have stored the definition under the same id beforehand. The column takes its x position
 * and greatest width from that definition and its y from the tag's own placement. Every failure up
 * to the position leaves the row unchanged.
 */
#include "output/pdf/XMLHaruDruckSpalte.h"

#include "druck/DruckPosInfo.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckSpaltenInfo.h"
#include "output/pdf/DruckSpalteDef.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/XMLHaruDruckText.h"
#include "util/PrintLog.h"

#include <algorithm>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckSpalte::XMLHaruDruckSpalte()
    : XMLHaruBasePlaceable("HaruDruckSpalte"), m_spalteRefVarSet(false), m_spalteRefSet(false) {
    // "breite" is bound by the placement part.
    addAttributeParameter("spalte-refvar", PARAMETER_TYPE_STRING, &m_spalteRefVar, &m_spalteRefVarSet);
    addAttributeParameter("spalte-ref", PARAMETER_TYPE_STRING, &m_spalteRef, &m_spalteRefSet);
}

XMLHaruDruckSpalte::~XMLHaruDruckSpalte() {}

void XMLHaruDruckSpalte::render(OutputChannelPDF* channel, DruckContainer*, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckSpalte::render");
    // A null channel and a stack entry of another type both end as a null info, so the single test
    // of zeilenKinder below also covers these two cases.
    vemo::print::druck::DruckSpaltenInfo* info =
        channel != nullptr ? dynamic_cast<vemo::print::druck::DruckSpaltenInfo*>(channel->getDruckStack()->get())
                           : nullptr;
    DruckContainer* zeilenKinder = info != nullptr ? info->getZeilenKinder() : nullptr;
    if (zeilenKinder == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("keine Spalten-Information auf Stack gefunden!"));
        return;
    }
    std::string spaltenId;
    // A fixed id wins over the variable when both attributes are given; the context is then not
    // read.
    if (m_spalteRefSet) {
        spaltenId = m_spalteRef;
    } else if (m_spalteRefVarSet) {
        if (!getContextString(node, m_spalteRefVar, spaltenId)) {
            VEMOPRINT_LOG_ERROR(m_spalteRefVar.size() + 128,
                                "Spaltenid-RefVar (de-ref) nicht in Ausgabeknoten '%s' gefunden! - ignoring data...",
                                m_spalteRefVar.c_str());
            return;
        }
    } else {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Spaltenid-Ref nicht gesetzt! - ignoring data"));
        return;
    }
    // A value taken from the context goes into error lines by its variable and length only.
    const std::string spaltenText =
        m_spalteRefSet ? spaltenId : m_spalteRefVar + "=" + PrintUtil_valueLengthText(spaltenId);
    // Holds the element for as long as the raw pointer definition, taken from it below, is in use.
    BaseIntrusivePtr<DruckElement> element;
    if (!info->getSpaltenDef(spaltenId, element)) {
        VEMOPRINT_LOG_ERROR(spaltenText.size() + 128,
                            "Keine passende Definition zu Spaltenid-Ref '%s' gefunden! - ignoring data...",
                            spaltenText.c_str());
        return;
    }
    const vemo::print::druck::DruckSpalteDef* definition =
        dynamic_cast<const vemo::print::druck::DruckSpalteDef*>(element.get());
    if (definition == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Spalten-Definition vom falschen Typ! - ignoring data..."));
        return;
    }
    DruckPosInfo gefunden(false);
    // The position is worked out against the row, because the column is added there and not to the
    // container parameter.
    if (!getPrintCoordinates(channel, zeilenKinder, node, gefunden)) {
        VEMOPRINT_LOG_ERROR(spaltenText.size() + 128,
                            "Positionsermittlung fuer die Ausgabe der Druckspalte [%s] fehlgeschlagen - Ausgabe wird "
                            "ignoriert",
                            spaltenText.c_str());
        return;
    }
    // Pages, mode and y come from the position found; its x is replaced by that of the definition,
    // which keeps columns with the same id aligned across rows.
    const DruckPosInfo posInfo(gefunden.seiten, gefunden.modus, definition->getX(), gefunden.y);
    // The tag can narrow the column but not widen it: with a definition of 40, a breite of 30
    // gives 30 and a breite of 60 gives 40. A definition stored without width has 0 and gives 0.
    const uint32_t breite =
        m_breiteSet ? std::min(static_cast<uint32_t>(m_breite), definition->getBreite()) : definition->getBreite();
    DruckSpalte* spalte = new DruckSpalte(posInfo, DruckPosition(0.0, DruckPosition::MM));
    gibSeitenbereichHerkunft(node, *spalte);
    // The column joins the row before its children are rendered. If the row refuses it, no child
    // is rendered and the pointer is not touched again.
    if (!zeilenKinder->add(spalte, true)) {
        return;
    }
    xmlconfig_object_list_t& children = getChildren();
    for (xmlconfig_object_list_t::iterator it = children.begin(); it != children.end(); ++it) {
        XMLHaruBaseXMLConfigObject* child = dynamic_cast<XMLHaruBaseXMLConfigObject*>(it->get());
        if (child == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Got an unknown Element within <harudruckspalte>. Ignoring it..."));
            continue;
        }
        XMLHaruDruckText* text = dynamic_cast<XMLHaruDruckText*>(child);
        // A text without width, or in a column narrowed below its declared
        // width, takes the column's width for this rendering.
        if (text != nullptr &&
            (text->getBreite() == 0 || static_cast<uint32_t>(m_breiteSet ? m_breite : 0) > breite)) {
            // With breite 60 and a definition of 40 the effective width is 40; 60 is greater, so
            // even a text with a width of its own is rendered at 40. With breite 30 the effective
            // width is 30, the comparison fails and such a text keeps its own width.
            text->renderMitBreite(channel, spalte, node, static_cast<double>(breite));
        } else {
            child->render(channel, spalte, node);
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckSpalte::render");
}

BaseObject* AllocatorXMLHaruDruckSpalte::allocate() { return new XMLHaruDruckSpalte(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
