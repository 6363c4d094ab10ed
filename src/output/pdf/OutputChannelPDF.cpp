#include "output/pdf/OutputChannelPDF.h"

#include "description/xml/XDVorlage.h"
#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckPosition.h"
#include "druck/haru/HaruEngine.h"
#include "output/pdf/XMLHaruBaseXMLConfigObject.h"
#include "util/HaruException.h"
#include "util/OutOfMemoryException.h"
#include "util/OutputChannelException.h"
#include "util/PrintLog.h"
#include "util/XMLConfigComponentConstants.h"

#include <new>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

namespace {

// Releases the channel's writer on every way out of finalizeOutput.
class WriterRelease {
public:
    explicit WriterRelease(BaseIntrusivePtr<OutputWriter>& writer) : m_writer(writer) {}
    ~WriterRelease() { m_writer.reset(); }
    WriterRelease(const WriterRelease&) = delete;
    WriterRelease& operator=(const WriterRelease&) = delete;

private:
    BaseIntrusivePtr<OutputWriter>& m_writer;
};

} // namespace

OutputChannelPDF::OutputChannelPDF() : m_stack(new vemo::print::druck::DruckStack()), m_zusammenhaengend(0) {}

OutputChannelPDF::~OutputChannelPDF() {
    m_writer.reset();
    m_vorlagenPuffer.clear();
    m_curDocument.reset();
    m_documents.clear();
    m_stack.reset();
}

int OutputChannelPDF::prepareOutput(std::string& name, BaseIntrusivePtr<OutputWriter> writer,
                                    vemo::util::VemoTypedMap&) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::prepareOutput");
    m_writer = writer;
    if (m_writer.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Kein Ausgabeziel konfiguriert - Abbruch"));
        return 2;
    }
    const int result = createNewDocument(name);
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::prepareOutput");
    return result;
}

int OutputChannelPDF::createNewDocument(std::string& name) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::createNewDocument");
    boost::shared_ptr<DruckDokument> document(new (std::nothrow) DruckDokument(name));
    if (!document) {
        throw OutOfMemoryException("Memory Allocation failed!", __FILE__, __LINE__);
    }
    document->setRandLinks(DruckPosition(RAND_LINKS_MM, DruckPosition::MM));
    document->setRandRechts(DruckPosition(RAND_RECHTS_MM, DruckPosition::MM));
    document->setRandOben(DruckPosition(RAND_OBEN_MM, DruckPosition::MM));
    document->setRandUnten(DruckPosition(RAND_UNTEN_MM, DruckPosition::MM));
    m_documents.push_back(document);
    m_curDocument = document;
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::createNewDocument");
    return 1;
}

int OutputChannelPDF::renderTree(OutputNode* node, int32_t renderedType) {
    if (node == nullptr) {
        return 1;
    }
    boost::shared_ptr<OutputNode::node_sequence_t> sequence;
    node->getOrderedSequenceOfChildren(sequence);
    for (OutputNode::node_sequence_t::const_iterator it = sequence->begin(); it != sequence->end(); ++it) {
        OutputNode* current = it->get();
        const int32_t type = current->type;
        if (type == renderedType) {
            renderComplexNode(current);
        } else if (type == OutputNode::CONTAINER_BEGIN_NODE || type == OutputNode::CONTAINER_END_NODE ||
                   (type == OutputNode::COMPLEX && renderedType == OutputNode::FIXATION_NODE)) {
            continue;
        } else {
            VEMOPRINT_LOG_ERROR(128, "Unbekannter Ausgabeknotentyp mit Typ-ID=%u. Wird ignoriert.",
                                static_cast<unsigned>(type));
        }
    }
    return 1;
}

int OutputChannelPDF::addStaticOutput(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::addStaticOutput");
    const int result = renderTree(node, OutputNode::FIXATION_NODE);
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::addStaticOutput");
    return result;
}

int OutputChannelPDF::addDynamicOutput(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::addDynamicOutput");
    const int result = renderTree(node, OutputNode::COMPLEX);
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::addDynamicOutput");
    return result;
}

void OutputChannelPDF::renderComplexNode(OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::renderComplexNode");
    XDVorlage* format = node != nullptr ? node->getFormatInfo() : nullptr;
    if (format == nullptr) {
        VEMOPRINT_LOGTEXT_DEBUG(
            std::string("Unable to add output for given complex node because it contains no format info!"));
        return;
    }
    XMLConfigObject::xmlconfig_object_list_t& children = format->getChildren();
    for (XMLConfigObject::xmlconfig_object_list_t::iterator it = children.begin(); it != children.end(); ++it) {
        XMLHaruBaseXMLConfigObject* tag = dynamic_cast<XMLHaruBaseXMLConfigObject*>(it->get());
        if (tag == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Unknown format info given - ignoring it!"));
            continue;
        }
        // The current document is read per tag: a document tag may start a new one.
        tag->render(this, getCurOutputDocument(), node);
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::renderComplexNode");
}

std::string OutputChannelPDF::getOutputFormat() const { return vemo::print::KOMPONENTEN_AUSGABETYP_PDF; }

int OutputChannelPDF::finalizeOutput() {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::finalizeOutput");
    WriterRelease release(m_writer);
    if (m_writer.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Kein Ausgabeziel konfiguriert - Abbruch"));
        return 2;
    }
    DruckFile file;
    for (dokument_list_t::const_iterator it = m_documents.begin(); it != m_documents.end(); ++it) {
        if ((*it)->getAnzahlKinder() > 0) {
            file.add(it->get(), false);
        }
    }
    bool complete = false;
    try {
        vemo::print::druck::haru::HaruEngine engine;
        complete = engine.ausgabe(file, m_writer);
    } catch (const HaruException& e) {
        throw OutputChannelException("haruEngine.ausgabePwdGen() fehlgeschlagen!", __FILE__, __LINE__, e, 0);
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::finalizeOutput");
    return complete ? 1 : 2;
}

DruckDokument* OutputChannelPDF::getCurOutputDocument() { return m_curDocument.get(); }

uint32_t OutputChannelPDF::getZusammenhaengend() { return m_zusammenhaengend; }

void OutputChannelPDF::setZusammenhaengend(uint32_t count) {
    VEMOPRINT_LOG_DEBUG(128, "Setze \"zusammenhaengende Elemente\" auf %u", count);
    m_zusammenhaengend = count;
}

bool OutputChannelPDF::createVorlagenPuffer(const std::string& key, tag_list_t& tags, OutputNode* node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::createVorlagenPuffer");
    if (m_vorlagenPuffer.count(key) != 0) {
        VEMOPRINT_LOG_ERROR(key.size() + 128,
                            "Vorlagenpuffer fuer Schluessel >%s< existiert bereits - Erstellung wird ignoriert",
                            key.c_str());
        return false;
    }
    VEMOPRINT_LOG_DEBUG(key.size() + 64, "Erstelle Vorlagenpuffer fuer Schluessel: %s", key.c_str());
    VorlagenPuffer& puffer = m_vorlagenPuffer[key];
    puffer.node = node;
    puffer.tags.reserve(tags.size());
    for (tag_list_t::const_iterator it = tags.begin(); it != tags.end(); ++it) {
        VEMOPRINT_LOG_DEBUG(key.size() + 256, "Fuege zum Puffer >%s< folgendes Tag hinzu: %s", key.c_str(),
                            *it ? (*it)->getTagname().c_str() : "");
        puffer.tags.push_back(*it);
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::createVorlagenPuffer");
    return true;
}

bool OutputChannelPDF::getVorlagenPuffer(const std::string& key, tag_list_t& tags, OutputNode** node) {
    VEMOPRINT_TRACE_ENTER("OutputChannelPDF::getVorlagenPuffer");
    std::map<std::string, VorlagenPuffer>::const_iterator it = m_vorlagenPuffer.find(key);
    if (it == m_vorlagenPuffer.end()) {
        VEMOPRINT_LOG_ERROR(key.size() + 64, "Vorlagenpuffer mit Schluessel >%s< nicht gefunden!", key.c_str());
        return false;
    }
    VEMOPRINT_LOG_DEBUG(key.size() + 64, "Lese Vorlagenpuffer fuer Schluessel >%s<", key.c_str());
    tags = it->second.tags;
    if (node != nullptr) {
        *node = it->second.node.get();
    }
    VEMOPRINT_TRACE_LEAVE("OutputChannelPDF::getVorlagenPuffer");
    return true;
}

bool OutputChannelPDF::beginPufferDruck(const std::string& key) { return m_pufferImDruck.insert(key).second; }

void OutputChannelPDF::endPufferDruck(const std::string& key) { m_pufferImDruck.erase(key); }

BaseObject* AllocatorOutputChannelPDF::allocate() { return new OutputChannelPDF(); }

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
