// Output channel: receives what the engine rendered and produces the artefact.
//
// Contract: the engine calls, once per request and in this order,
// prepareOutput (name of the document, the writer into the host's buffer,
// the request's typed parameters), addStaticOutput (root node of the
// fixations), addDynamicOutput (root node of the rendered template tree) and
// finalizeOutput. Every result 1 means go on; any other value asks the
// engine to stop the printout. The nodes stay the engine's; a channel that
// keeps one takes its own reference. The writer is shared with the caller.
// getOutputFormat names the output type the channel writes ("pdf", "xml");
// "" for a channel that declares none.
#pragma once

#include "output/OutputWriter.h"
#include "util/BaseIntrusivePtr.h"
#include "util/XMLConfigComponent.h"

#include <string>

class OutputNode;

namespace vemo {
namespace util {
class VemoTypedMap;
}
} // namespace vemo

namespace vemo {
namespace print {
namespace output {

class OutputChannel : public XMLConfigComponent {
public:
    ~OutputChannel() override;

    virtual int addDynamicOutput(OutputNode* node) = 0;
    virtual int addStaticOutput(OutputNode* node) = 0;
    virtual int prepareOutput(std::string& name, BaseIntrusivePtr<OutputWriter> writer,
                              vemo::util::VemoTypedMap& parameters) = 0;
    virtual int finalizeOutput() = 0;
    virtual std::string getOutputFormat() const;
};

} // namespace output
} // namespace print
} // namespace vemo
