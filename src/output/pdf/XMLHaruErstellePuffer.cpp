#include "output/pdf/XMLHaruErstellePuffer.h"

#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruErstellePuffer::XMLHaruErstellePuffer() : XMLHaruBaseXMLConfigObject("XMLHaruErstellePuffer") {}

XMLHaruErstellePuffer::~XMLHaruErstellePuffer() {}

void XMLHaruErstellePuffer::render(OutputChannelPDF* channel, DruckContainer*, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("XMLHaruErstellePuffer::render");
    if (!isBufferNamePresent()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein >name< fuer XMLHaruErstellePuffer angegeben - wird ignoriert"));
        return;
    }
    if (channel == nullptr) {
        return;
    }
    xmlconfig_object_list_t& children = getChildren();
    OutputChannelPDF::tag_list_t tags(children.begin(), children.end());
    channel->createVorlagenPuffer(getName(), tags, node);
    VEMOPRINT_TRACE_LEAVE("XMLHaruErstellePuffer::render");
}

BaseObject* AllocatorXMLHaruErstellePuffer::allocate() { return new XMLHaruErstellePuffer(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
