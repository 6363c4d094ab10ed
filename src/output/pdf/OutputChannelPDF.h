// Output channel that turns output nodes into print elements through the
// placeable tags of their formats and draws the documents into one PDF.
//
// Contract: the engine calls prepareOutput (stores the writer and starts the
// first document; 2 without writer), addStaticOutput (renders the fixation
// nodes of the tree), addDynamicOutput (the complex nodes) and
// finalizeOutput (draws every document holding elements through the writer
// and releases it; 1, or 2 when the drawing reports incomplete output; a
// failing PDF library gives OutputChannelException code 0). Unknown node
// types and foreign template children are logged and skipped.
// State that placeables share lives here for one request: the current
// document (a plain pointer, owned by the channel), the keep-together count,
// the template buffers (tags and the node they were made for, held by
// counted reference, so the node given to createVorlagenPuffer must be a
// counted one, as every node of an output tree is) and the DruckStack with
// the current column information. Template buffers being printed are
// tracked so that a buffer that prints itself is refused. Held by
// BaseIntrusivePtr.
#pragma once

#include "output/OutputChannel.h"
#include "output/OutputNode.h"
#include "output/pdf/DruckStack.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"
#include "util/XMLConfigObject.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class DruckDokument;

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class OutputChannelPDF : public OutputChannel {
public:
    typedef std::vector<XMLConfigObject::xmlconfig_object_ptr_t> tag_list_t;
    typedef std::vector<boost::shared_ptr<DruckDokument> > dokument_list_t;

    OutputChannelPDF();
    ~OutputChannelPDF() override;

    int addDynamicOutput(OutputNode* node) override;
    int addStaticOutput(OutputNode* node) override;
    int prepareOutput(std::string& name, BaseIntrusivePtr<OutputWriter> writer,
                      vemo::util::VemoTypedMap& parameters) override;
    int finalizeOutput() override;
    std::string getOutputFormat() const override; // "pdf"

    // The margins (mm) of every new document until a run-data area sets others.
    static constexpr int32_t RAND_OBEN_MM = 10;
    static constexpr int32_t RAND_RECHTS_MM = 0;
    static constexpr int32_t RAND_UNTEN_MM = 20;
    static constexpr int32_t RAND_LINKS_MM = 0;

    virtual int createNewDocument(std::string& name);
    virtual void renderComplexNode(OutputNode* node);
    virtual bool createVorlagenPuffer(const std::string& key, tag_list_t& tags, OutputNode* node);
    virtual bool getVorlagenPuffer(const std::string& key, tag_list_t& tags, OutputNode** node);
    virtual DruckDokument* getCurOutputDocument();
    virtual uint32_t getZusammenhaengend();
    virtual void setZusammenhaengend(uint32_t count);

    vemo::print::druck::DruckStack* getDruckStack() const { return m_stack.get(); }
    const dokument_list_t& getDokumente() const { return m_documents; }

    // Marks a template buffer as being printed; false when it already is.
    bool beginPufferDruck(const std::string& key);
    void endPufferDruck(const std::string& key);

private:
    struct VorlagenPuffer {
        tag_list_t tags;
        BaseIntrusivePtr<OutputNode> node;
    };

    int renderTree(OutputNode* node, int32_t renderedType);

    BaseIntrusivePtr<vemo::print::druck::DruckStack> m_stack;
    boost::shared_ptr<DruckDokument> m_curDocument;
    dokument_list_t m_documents;
    std::map<std::string, VorlagenPuffer> m_vorlagenPuffer;
    std::set<std::string> m_pufferImDruck;
    uint32_t m_zusammenhaengend;
    BaseIntrusivePtr<OutputWriter> m_writer;
};

class AllocatorOutputChannelPDF : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
