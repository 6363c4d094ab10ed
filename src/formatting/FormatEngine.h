// The formatting engine of one request: its parts, its services and the four
// stages of a run.
//
// Contract:
// - Created empty by the engine factory, which sets the parser; the engine
//   assembly sets the other parts and adds the data service. Each setter
//   shares the part (an empty pointer clears it, except setInputIterator,
//   which refuses one); getters share the part and answer whether it is set.
// - A run: beginOutput, renderStaticContent, renderDynamicContent,
//   finalizeOutput, once each, each only after the previous stage left the
//   status the caller expects (2, 3, 4; 5 at the end). Stages report through
//   FormatEngineState::status: 1 constructed, 2 prepared, 3 static content
//   done, 4 dynamic content done, 5 finalized, 6 stopped by the output
//   channel, 7 error.
// - beginOutput returns the new state carrying one reference for the caller,
//   who takes it over without adding one (BaseIntrusivePtr::adopt). The later
//   stages take the state as a plain pointer: the caller keeps holding it.
// - Exceptions of the parts pass through the stages (status unchanged),
//   except those of rendering and of the dynamic hand-over, which set 7; a
//   SubstitutionLimitException of rendering sets 7 and passes on, so that
//   the request ends the artefact.
// - writesOutputFormat, asked before beginOutput: false (with a FATAL line)
//   when the channel declares another format than the artefact's, false
//   without channel; a channel that declares none passes.
// - renderDynamicContent logs one ERROR line naming the configuration when a
//   configured engine's renderer, with no attendant from the configuration or
//   the page description, rendered a template for a data item that asked for
//   a variable only an attendant publishes and found none (the renderer's
//   mark on the state): a field value went missing. Templates that ask for no
//   such variable, and a page description without configurations, stay quiet.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

#include <list>
#include <map>
#include <string>

class AbstractDataItemSet;
class AbstractDataItemSetFactory;
class FormatAbstractFinder;
class FormatAbstractIterator;
class FormatAbstractTemplateRenderer;
class FormatEngineState;
class FormatStateService;
class FormatTemplateTreeFactory;
class XDParser;

namespace vemo {
namespace util {
class VemoTypedMap;
}
namespace print {
namespace output {
class OutputChannel;
class OutputWriter;
} // namespace output
} // namespace print
} // namespace vemo

class FormatEngine : public BaseObject {
public:
    typedef vemo::print::output::OutputChannel output_channel_t;
    typedef vemo::print::output::OutputWriter output_writer_t;

    FormatEngine();
    ~FormatEngine() override;
    FormatEngine(const FormatEngine&) = delete;
    FormatEngine& operator=(const FormatEngine&) = delete;

    virtual void addFormatStateService(BaseIntrusivePtr<FormatStateService>& service);
    virtual bool getDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& out);
    virtual bool getInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& out);
    virtual bool getOutputChannel(BaseIntrusivePtr<output_channel_t>& out);
    virtual void setDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& factory);
    virtual void setFormatFinder(BaseIntrusivePtr<FormatAbstractFinder>& finder);
    virtual void setInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& iterator);
    virtual void setOutputChannel(BaseIntrusivePtr<output_channel_t>& channel);
    virtual void setParser(BaseIntrusivePtr<XDParser>& parser);
    virtual void setTemplateRenderer(BaseIntrusivePtr<FormatAbstractTemplateRenderer>& renderer);
    virtual void setTemplateTreeFactory(BaseIntrusivePtr<FormatTemplateTreeFactory>& factory);

    bool writesOutputFormat(const std::string& outputType) const;
    // The component configuration that gave the parts (for messages); empty
    // when none did (a page description without configurations).
    void setConfigurationName(const std::string& name);

    FormatEngineState* beginOutput(std::string& unterfallart, BaseIntrusivePtr<output_writer_t> writer,
                                   std::map<std::string, std::string> const& initialParameters,
                                   vemo::util::VemoTypedMap& channelParameters);
    void renderStaticContent(FormatEngineState* state);
    void renderDynamicContent(FormatEngineState* state, BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet);
    void finalizeOutput(FormatEngineState* state);

    // The remaining parts, shared (for inspection; the stages use them directly).
    BaseIntrusivePtr<XDParser> getParser() const;
    BaseIntrusivePtr<FormatAbstractFinder> getFormatFinder() const;
    BaseIntrusivePtr<FormatAbstractTemplateRenderer> getTemplateRenderer() const;
    BaseIntrusivePtr<FormatTemplateTreeFactory> getTemplateTreeFactory() const;
    std::list<BaseIntrusivePtr<FormatStateService> > getFormatStateServices() const;

protected:
    bool prepareDynamicContent(BaseIntrusivePtr<FormatEngineState> state);

private:
    void installAttendantsOfPageDescription(FormatEngineState* state);
    void requireOutputChannel() const;
    // One ERROR line when the renderer of a configuration marked a field value missing.
    void reportRendererWithoutAttendants(FormatEngineState* state);

    const std::string m_rootContextName;
    BaseIntrusivePtr<XDParser> m_parser;
    BaseIntrusivePtr<FormatAbstractIterator> m_inputIterator;
    BaseIntrusivePtr<FormatAbstractFinder> m_finder;
    BaseIntrusivePtr<FormatAbstractTemplateRenderer> m_renderer;
    BaseIntrusivePtr<FormatTemplateTreeFactory> m_templateTreeFactory;
    BaseIntrusivePtr<output_channel_t> m_outputChannel;
    BaseIntrusivePtr<AbstractDataItemSetFactory> m_dataItemSetFactory;
    std::list<BaseIntrusivePtr<FormatStateService> > m_services;
    std::string m_configurationName;
};
