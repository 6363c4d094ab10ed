#include "output/pdf/XMLHaruTabellenZeile.h"

#include "druck/DruckPosInfo.h"
#include "druck/DruckSpaltenInfo.h"
#include "druck/DruckZeile.h"
#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"

#include <memory>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruTabellenZeile::XMLHaruTabellenZeile() : XMLHaruBasePlaceable("HaruTabellenZeile") {}

XMLHaruTabellenZeile::~XMLHaruTabellenZeile() {}

void XMLHaruTabellenZeile::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruTabellenZeile::render");
    if (channel == nullptr) {
        return;
    }
    BaseIntrusivePtr<vemo::print::druck::DruckSpaltenInfo> info(new vemo::print::druck::DruckSpaltenInfo());
    channel->getDruckStack()->set(info.get());
    DruckPosInfo posInfo(false);
    if (!getPrintCoordinates(channel, container, node, posInfo)) {
        return;
    }
    if (container == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein Container fuer HaruTabellenZeile - Ausgabe wird ignoriert"));
        return;
    }
    std::unique_ptr<DruckZeile> zeile(new DruckZeile(posInfo, DruckPosition(0.0, DruckPosition::MM)));
    info->setZeilenPosInfo(posInfo);
    info->setZeilenKinder(zeile.get());
    getAbstaende(channel, container, node, zeile.get());
    gibSeitenbereichHerkunft(node, *zeile);
    renderChildren(channel, zeile.get(), node, "Got an unknown Element within <harudruckzeile>. Ignoring it...");
    if (!container->add(zeile.get(), true)) {
        info->setZeilenKinder(nullptr);
        return;
    }
    zeile.release();
    VEMOPRINT_TRACE_LEAVE("XMLHaruTabellenZeile::render");
}

BaseObject* AllocatorXMLHaruTabellenZeile::allocate() { return new XMLHaruTabellenZeile(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
