/*
 * Registers a column definition in the column information that is the current entry of the
 * channel's print stack. XMLHaruDruckSpalte looks it up there by id, so this tag has to be
 * rendered before the columns that refer to it.
 */
#include "output/pdf/XMLHaruDruckSpalteDef.h"

#include "druck/DruckSpaltenInfo.h"
#include "output/pdf/DruckSpalteDef.h"
#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruDruckSpalteDef::XMLHaruDruckSpalteDef() : XMLHaruBasePlaceable("HaruDruckSpalteDef"), m_spaltenidSet(false) {
    // "breite" and "xpos" are bound by the placement part (0 when not given).
    addAttributeParameter("spaltenid", PARAMETER_TYPE_STRING, &m_spaltenid, &m_spaltenidSet);
}

XMLHaruDruckSpalteDef::~XMLHaruDruckSpalteDef() {}

void XMLHaruDruckSpalteDef::render(OutputChannelPDF* channel, DruckContainer*, OutputNode*) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckSpalteDef::render");
    vemo::print::druck::DruckSpaltenInfo* info =
        channel != nullptr ? dynamic_cast<vemo::print::druck::DruckSpaltenInfo*>(channel->getDruckStack()->get())
                           : nullptr;
    if (info == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein passendes Stack-Element gefunden!"));
        return;
    }
    const bool xposNegativ = m_xposSet && m_xpos < 0;
    if (xposNegativ) {
        logUnzulaessigerWert("xpos", "Ausgabe wird ignoriert");
    }
    // Both refusals meet here so that the log also names the column concerned. An xpos of exactly
    // 0 is accepted.
    if (m_breiteAbgelehnt || xposNegativ) {
        VEMOPRINT_LOG_ERROR(m_spaltenid.size() + 96, "Spaltendefinition >%s< wird ignoriert", m_spaltenid.c_str());
        return;
    }
    // The cast to unsigned is reached only after a refused width has returned above; a width of -1
    // would otherwise turn into 4294967295.
    BaseIntrusivePtr<DruckElement> definition(new vemo::print::druck::DruckSpalteDef(
        info->getZeilenPosInfo(), DruckPositionRel(m_xposSet ? m_xpos : 0, DruckPosition::MM),
        static_cast<uint32_t>(m_breiteSet ? m_breite : 0)));
    info->putSpaltenDef(m_spaltenid, definition);
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckSpalteDef::render");
}

BaseObject* AllocatorXMLHaruDruckSpalteDef::allocate() { return new XMLHaruDruckSpalteDef(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
