// Output channel double: records each call in the event log, answers with
// configurable results, keeps the dynamic root node and, at finalizeOutput,
// writes one line per dynamic COMPLEX node ("<context name>=<variable
// 'wert'>") through the writer.
#pragma once

#include "EventLog.h"

#include "output/OutputChannel.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "output/OutputWriter.h"
#include "util/ObjectAllocator.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace enginedoubles {

// Takes the place of a real output channel and keeps what it is given in public fields for the
// test to inspect. The expected order is prepareOutput, which stores the writer, then the static
// and dynamic output, then finalizeOutput, which writes the collected lines and lets go of the
// writer. Text reaches the writer only in that last step. The calls are logged in the shared event
// list, so their order can be compared with that of the other doubles.
class RecordingOutputChannel : public vemo::print::output::OutputChannel {
public:
    int prepareResult = 1;
    int finalizeResult = 1;
    bool throwOnDynamic = false;

    std::string preparedName;
    bool preparedWithWriter = false;
    int staticNodeType = 0;
    size_t staticChildren = 0;
    std::vector<std::string> staticRootVariables;
    std::vector<std::string> lines;
    BaseIntrusivePtr<OutputNode> dynamicRoot;

    // The result is returned after the name and writer are stored, so a test that configures
    // another result can still check both.
    int prepareOutput(std::string& name, BaseIntrusivePtr<vemo::print::output::OutputWriter> writer,
                      vemo::util::VemoTypedMap&) override {
        testEventLog().push_back("channel.prepareOutput");
        preparedName = name;
        preparedWithWriter = !writer.isNull();
        m_writer = writer;
        return prepareResult;
    }

    int addStaticOutput(OutputNode* node) override {
        testEventLog().push_back("channel.addStaticOutput");
        if (node != nullptr) {
            staticNodeType = node->type;
            staticChildren = node->children.size();
            // The iterator comes back through a raw pointer; the owner below takes it over, so it
            // is released when the block ends. A null iterator simply yields no names.
            BasicIterator<OutputContext::entry_info_t>* it = nullptr;
            node->context->getEntryInfoIterator(&it);
            BaseIntrusivePtr<BasicIterator<OutputContext::entry_info_t> > owner(it);
            while (it != nullptr && it->hasNext()) {
                staticRootVariables.push_back(it->getNext().first);
            }
        }
        return 1;
    }

    int addDynamicOutput(OutputNode* node) override {
        testEventLog().push_back("channel.addDynamicOutput");
        // Thrown after the event is logged but before the root is stored, so the call shows in the
        // log while dynamicRoot and lines stay unchanged.
        if (throwOnDynamic) {
            throw std::runtime_error("Kanal defekt");
        }
        // The counted reference keeps the tree available to the test after the caller has dropped
        // it.
        dynamicRoot = node;
        for (std::list<BaseIntrusivePtr<OutputNode> >::iterator it = node->children.begin();
             it != node->children.end(); ++it) {
            if ((*it)->type != OutputNode::COMPLEX) {
                continue;
            }
            // Declared inside the loop so that a node without "wert" does not inherit the value of
            // the node before it.
            std::string value;
            (*it)->context->getStringVariable("wert", value);
            lines.push_back((*it)->context->getName() + "=" + value);
        }
        return 1;
    }

    int finalizeOutput() override {
        testEventLog().push_back("channel.finalizeOutput");
        if (!m_writer.isNull()) {
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string line = lines[i] + "\n";
                // Passes offset 0 and the byte length; a node "a" with value "5" gives "a=5" plus
                // newline, 4 bytes.
                m_writer->write(reinterpret_cast<const unsigned char*>(line.data()), 0, line.size());
            }
        }
        // Dropping the writer means a second finalizeOutput writes nothing, although lines keeps
        // its entries.
        m_writer.reset();
        return finalizeResult;
    }

private:
    BaseIntrusivePtr<vemo::print::output::OutputWriter> m_writer;
};

class AllocatorRecordingOutputChannel : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new RecordingOutputChannel(); }
};

} // namespace enginedoubles
