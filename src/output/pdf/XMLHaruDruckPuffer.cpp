/*
 * Replays a stored list of tags into the caller's container. render fetches the tags and their
 * node by name, marks the buffer as being printed and then renders one tag after the other with
 * the stored node, not with the node passed in. The mark is held by a scope object, so it covers
 * nested renderings and is taken back on every way out.
 */
#include "output/pdf/XMLHaruDruckPuffer.h"

#include "output/pdf/OutputChannelPDF.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {

// Marks a buffer as being printed for one scope.
class PufferDruck {
public:
    PufferDruck(OutputChannelPDF* channel, const std::string& key)
        : m_channel(channel), m_key(key), m_begonnen(channel->beginPufferDruck(key)) {}
    // Only a successful begin is undone. If buffer A prints B and B prints A again, the inner A
    // gets false, and its destructor must leave the mark of the outer A in place.
    ~PufferDruck() {
        if (m_begonnen) {
            m_channel->endPufferDruck(m_key);
        }
    }
    // A copy would end the same mark twice.
    PufferDruck(const PufferDruck&) = delete;
    PufferDruck& operator=(const PufferDruck&) = delete;
    bool begonnen() const { return m_begonnen; }

private:
    OutputChannelPDF* m_channel;
    std::string m_key;
    bool m_begonnen;
};

} // namespace

XMLHaruDruckPuffer::XMLHaruDruckPuffer() : XMLHaruBaseXMLConfigObject("XMLHaruDruckPuffer") {}

XMLHaruDruckPuffer::~XMLHaruDruckPuffer() {}

void XMLHaruDruckPuffer::render(OutputChannelPDF* channel, DruckContainer* container, OutputNode*) {
    VEMOPRINT_TRACE_ENTER("XMLHaruDruckPuffer::render");
    if (!isBufferNamePresent()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Kein >name< fuer XMLHaruDruckPuffer angegeben - wird ignoriert"));
        return;
    }
    if (channel == nullptr) {
        return;
    }
    const std::string name = getName();
    OutputChannelPDF::tag_list_t tags;
    // Starts as null so that the loop can recognise a buffer that came without a node.
    OutputNode* gepuffert = nullptr;
    if (!channel->getVorlagenPuffer(name, tags, &gepuffert)) {
        VEMOPRINT_LOG_ERROR(name.size() + 96, "Vorlagenpuffer mit Schluessel >%s< nicht gefunden - wird ignoriert",
                            name.c_str());
        return;
    }
    PufferDruck druck(channel, name);
    if (!druck.begonnen()) {
        VEMOPRINT_LOG_ERROR(name.size() + 128,
                            "Vorlagenpuffer >%s< wuerde sich selbst drucken - Ausgabe wird ignoriert", name.c_str());
        return;
    }
    for (OutputChannelPDF::tag_list_t::const_iterator it = tags.begin(); it != tags.end(); ++it) {
        // The node does not change during the loop, so a null node gives one error line per tag
        // and prints nothing; an empty tag list gives none.
        if (gepuffert == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(
                std::string("Pufferung lieferte einen ungueltigen Ausgabeknoten - Ausgabe wird ignoriert"));
            continue;
        }
        XMLHaruBaseXMLConfigObject* tag = dynamic_cast<XMLHaruBaseXMLConfigObject*>(it->get());
        if (tag == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Got an unknown Element within <XMLHaruDruckPuffer>. Ignoring it..."));
            continue;
        }
        tag->render(channel, container, gepuffert);
    }
    VEMOPRINT_TRACE_LEAVE("XMLHaruDruckPuffer::render");
}

BaseObject* AllocatorXMLHaruDruckPuffer::allocate() { return new XMLHaruDruckPuffer(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
