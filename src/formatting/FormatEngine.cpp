#include "formatting/FormatEngine.h"

#include "businesslogic/FormatState.h"
#include "data/AbstractDataItemSet.h"
#include "data/AbstractDataItemSetFactory.h"
#include "data/FormatStateService.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDBeobachter.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDDatenIterator.h"
#include "description/xml/XDFixierung.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "formatting/FormatAbstractTemplateRenderer.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngineState.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/fixations/FormatFixationsEvaluator.h"
#include "formatting/iterator/FormatAbstractIterator.h"
#include "formatting/templates/FormatTemplateTreeFactory.h"
#include "output/OutputChannel.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "output/OutputWriter.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"
#include "util/SubstitutionLimitException.h"

#include <vemo/util/StringUtils.h>
#include <vemo/util/VemoTypedMap.h>

#include <algorithm>
#include <exception>

namespace {

const int STATUS_PREPARED = 2;
const int STATUS_STATIC_DONE = 3;
const int STATUS_DYNAMIC_DONE = 4;
const int STATUS_FINALIZED = 5;
const int STATUS_STOPPED = 6;
const int STATUS_ERROR = 7;

const char* const CHANNEL_STOPS = "Der Ausgabekanal fordert den Abbruch der Ausgabe an.";
const char* const NO_INPUT_ITERATOR = "Kein Input-Iterator gesetzt - Abbruch des Ausdrucks";
const char* const NO_TEMPLATE_TREE_FACTORY = "TemplateTreeFactory ist nicht gesetzt - Abbruch des Ausdrucks";
const char* const NO_OUTPUT_CHANNEL = "Kein Ausgabekanal gesetzt - Abbruch des Ausdrucks";
const char* const NO_RENDERER = "Kein Template-Renderer gesetzt - Abbruch des Ausdrucks";
const char* const NO_STATE = "Kein FormatEngineState gegeben - Abbruch";
const char* const NOT_HELD = "FormatEngineState wird von keinem Zeiger gehalten - Abbruch";

// The state leaves with one reference for the caller: the local holder
// releases its own on return, the count stays 1.
FormatEngineState* handOver(BaseIntrusivePtr<FormatEngineState>& state) {
    FormatEngineState* raw = state.get();
    raw->incrementReferenceCount();
    return raw;
}

FormatEngineState* requireState(FormatEngineState* state) {
    if (state == nullptr) {
        throw IllegalArgumentException(NO_STATE, __FILE__, __LINE__);
    }
    return state;
}

template <class T>
T* firstChild(XDConfig* root, const std::string& tagName) {
    if (root == nullptr) {
        return nullptr;
    }
    std::list<T*> children = root->getChildrenByTagname<T>(tagName);
    return children.empty() ? nullptr : children.front();
}

// Removes entry and everything opened above it; nothing when it is not on the stack.
template <class T>
void unwindTo(std::list<BaseIntrusivePtr<T> >& stack, const BaseIntrusivePtr<T>& entry) {
    if (std::find(stack.begin(), stack.end(), entry) == stack.end()) {
        return;
    }
    while (!stack.empty()) {
        bool reached = stack.front() == entry;
        stack.pop_front();
        if (reached) {
            return;
        }
    }
}

} // namespace

FormatEngine::FormatEngine() : m_rootContextName("_rootContext_") {}

FormatEngine::~FormatEngine() {}

void FormatEngine::addFormatStateService(BaseIntrusivePtr<FormatStateService>& service) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::addFormatStateService");
    m_services.push_back(service);
    VEMOPRINT_TRACE_LEAVE("FormatEngine::addFormatStateService");
}

bool FormatEngine::getDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& out) {
    out = m_dataItemSetFactory;
    return !out.isNull();
}

bool FormatEngine::getInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& out) {
    out = m_inputIterator;
    return !out.isNull();
}

bool FormatEngine::getOutputChannel(BaseIntrusivePtr<output_channel_t>& out) {
    out = m_outputChannel;
    return !out.isNull();
}

void FormatEngine::setDataItemSetFactory(BaseIntrusivePtr<AbstractDataItemSetFactory>& factory) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setDataItemSetFactory");
    m_dataItemSetFactory = factory;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setDataItemSetFactory");
}

void FormatEngine::setFormatFinder(BaseIntrusivePtr<FormatAbstractFinder>& finder) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setFormatFinder");
    m_finder = finder;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setFormatFinder");
}

void FormatEngine::setInputIterator(BaseIntrusivePtr<FormatAbstractIterator>& iterator) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setInputIterator");
    if (iterator.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("NULL-pointer fuer Input-Iterator gegeben - Abbruch"));
        return;
    }
    m_inputIterator = iterator;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setInputIterator");
}

void FormatEngine::setOutputChannel(BaseIntrusivePtr<output_channel_t>& channel) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setOutputChannel");
    m_outputChannel = channel;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setOutputChannel");
}

void FormatEngine::setParser(BaseIntrusivePtr<XDParser>& parser) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setParser");
    m_parser = parser;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setParser");
}

void FormatEngine::setTemplateRenderer(BaseIntrusivePtr<FormatAbstractTemplateRenderer>& renderer) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setTemplateRenderer");
    m_renderer = renderer;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setTemplateRenderer");
}

void FormatEngine::setTemplateTreeFactory(BaseIntrusivePtr<FormatTemplateTreeFactory>& factory) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::setTemplateTreeFactory");
    m_templateTreeFactory = factory;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::setTemplateTreeFactory");
}

BaseIntrusivePtr<XDParser> FormatEngine::getParser() const { return m_parser; }

BaseIntrusivePtr<FormatAbstractFinder> FormatEngine::getFormatFinder() const { return m_finder; }

BaseIntrusivePtr<FormatAbstractTemplateRenderer> FormatEngine::getTemplateRenderer() const { return m_renderer; }

BaseIntrusivePtr<FormatTemplateTreeFactory> FormatEngine::getTemplateTreeFactory() const {
    return m_templateTreeFactory;
}

std::list<BaseIntrusivePtr<FormatStateService> > FormatEngine::getFormatStateServices() const { return m_services; }

void FormatEngine::requireOutputChannel() const {
    if (m_outputChannel.isNull()) {
        throw IllegalStateException(NO_OUTPUT_CHANNEL, __FILE__, __LINE__);
    }
}

bool FormatEngine::writesOutputFormat(const std::string& outputType) const {
    if (m_outputChannel.isNull()) {
        return false;
    }
    const std::string written = m_outputChannel->getOutputFormat();
    if (written.empty() || vemo::util::tolower(written) == vemo::util::tolower(outputType)) {
        return true;
    }
    VEMOPRINT_LOG_FATAL(1024,
                        "Ausgabekanal schreibt Ausgabeformat \"%s\", angefordert ist Ausgabeformat \"%s\" - Abbruch",
                        written.c_str(), outputType.c_str());
    return false;
}

FormatEngineState* FormatEngine::beginOutput(std::string& unterfallart, BaseIntrusivePtr<output_writer_t> writer,
                                             std::map<std::string, std::string> const& initialParameters,
                                             vemo::util::VemoTypedMap& channelParameters) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::beginOutput");
    BaseIntrusivePtr<FormatEngineState> state(new FormatEngineState(unterfallart));

    if (m_inputIterator.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(NO_INPUT_ITERATOR));
        state->status = STATUS_ERROR;
        return handOver(state);
    }

    BaseIntrusivePtr<FormatContext> rootContext = state->newAndPushContext(m_rootContextName, false);
    for (std::map<std::string, std::string>::const_iterator it = initialParameters.begin();
         it != initialParameters.end(); ++it) {
        rootContext->variables->setStringVariable(it->first, it->second);
    }

    BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(rootContext));
    BaseIntrusivePtr<OutputNode> staticRoot(new OutputNode(snapshot, OutputNode::CONTAINER_BEGIN_NODE));
    state->outputNodes.push_front(staticRoot);

    if (state->formatState != nullptr) {
        VEMOPRINT_LOGTEXT_INFO(std::string("Einrichtung der Services fuer Businesslogiken..."));
        for (std::list<BaseIntrusivePtr<FormatStateService> >::iterator it = m_services.begin();
             it != m_services.end(); ++it) {
            if (it->isNull()) {
                continue;
            }
            const std::string serviceName = (*it)->getServiceName();
            VEMOPRINT_LOG_DEBUG(512, "Einrichtung des Services %s...", serviceName.c_str());
            (*it)->setFormatEngineState(state.get());
            BaseIntrusivePtr<vemo::print::util::AbstractService> service(it->get());
            state->formatState->addService(serviceName, service);
        }
    }

    if (m_templateTreeFactory.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(NO_TEMPLATE_TREE_FACTORY));
        state->status = STATUS_ERROR;
        return handOver(state);
    }
    if (m_outputChannel.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(NO_OUTPUT_CHANNEL));
        state->status = STATUS_ERROR;
        return handOver(state);
    }

    VEMOPRINT_LOGTEXT_DEBUG(std::string("Preparing output channel..."));
    if (m_outputChannel->prepareOutput(unterfallart, writer, channelParameters) != 1) {
        state->status = STATUS_STOPPED;
        VEMOPRINT_LOGTEXT_FATAL(std::string(CHANNEL_STOPS));
        return handOver(state);
    }

    XDConfig* root = m_parser.isNull() ? nullptr : m_parser->getConfigurationRoot();
    if (root == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Keine Seitenbeschreibung eingelesen - Abbruch des Ausdrucks"));
        state->status = STATUS_ERROR;
        return handOver(state);
    }
    state->pageDescriptionRoot = root;

    if (!prepareDynamicContent(state)) {
        return handOver(state);
    }

    state->status = STATUS_PREPARED;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::beginOutput");
    return handOver(state);
}

bool FormatEngine::prepareDynamicContent(BaseIntrusivePtr<FormatEngineState> state) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::prepareDynamicContent");
    if (state.isNull() || state->pageDescriptionRoot == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Seitenbeschreibung nicht verfuegbar - Abbruch!"));
        if (!state.isNull()) {
            state->status = STATUS_ERROR;
        }
        return false;
    }
    if (m_templateTreeFactory.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(NO_TEMPLATE_TREE_FACTORY));
        state->status = STATUS_ERROR;
        return false;
    }
    VEMOPRINT_LOGTEXT_INFO(std::string("Aufbau des Template-Baums..."));
    m_templateTreeFactory->createTemplateTree(state->pageDescriptionRoot);
    VEMOPRINT_TRACE_LEAVE("FormatEngine::prepareDynamicContent");
    return true;
}

void FormatEngine::renderStaticContent(FormatEngineState* state) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::render");
    requireState(state);
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Determining static output..."));

    if (state->status == STATUS_STOPPED) {
        VEMOPRINT_LOGTEXT_INFO(std::string("Ignoring call because rendering  has been stoped by client before."));
        return;
    }
    if (state->status < STATUS_PREPARED) {
        throw IllegalStateException("FormatEngine is not in state PREPARED", __FILE__, __LINE__);
    }

    // A failed run has nothing to send; fixations need the root context and the static root node.
    if (state->status == STATUS_ERROR) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("FormatEngineState im Fehlerzustand - statische Ausgabe wird nicht erzeugt"));
        return;
    }
    if (state->contextStack.empty() || state->outputNodes.empty()) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Kein Wurzelkontext oder statischer Wurzelknoten vorhanden - statische Ausgabe wird nicht erzeugt"));
        state->status = STATUS_ERROR;
        return;
    }

    XDFixierung* fixierungen = firstChild<XDFixierung>(state->pageDescriptionRoot, XD_TAG_NAME_fixierungen);
    if (fixierungen == nullptr) {
        VEMOPRINT_LOGTEXT_INFO(std::string("Keine Fixierungen in Seitenbeschreibung"));
    } else {
        BaseIntrusivePtr<FormatFixationsEvaluator> evaluator(new FormatFixationsEvaluator());
        evaluator->renderFixations(fixierungen, state, m_finder.get());
    }

    VEMOPRINT_LOGTEXT_DEBUG(std::string("Sending static output to channel..."));
    requireOutputChannel();
    BaseIntrusivePtr<OutputNode> staticRoot = state->outputNodes.front();
    m_outputChannel->addStaticOutput(staticRoot.get());

    state->status = STATUS_STATIC_DONE;
    VEMOPRINT_TRACE_LEAVE("FormatEngine::render");
}

void FormatEngine::installAttendantsOfPageDescription(FormatEngineState* state) {
    XDDatenIterator* datenIterator = firstChild<XDDatenIterator>(state->pageDescriptionRoot, XD_TAG_NAME_dateniterator);
    if (datenIterator == nullptr) {
        return;
    }
    std::list<XDBeobachter*> beobachter = datenIterator->getChildrenByTagname<XDBeobachter>(XD_TAG_NAME_beobachter);
    for (std::list<XDBeobachter*>::iterator it = beobachter.begin(); it != beobachter.end(); ++it) {
        const std::string className = (*it)->getClassName();
        BaseIntrusivePtr<BaseObject> object;
        try {
            if (objectFactory == nullptr) {
                throw IllegalArgumentException("Keine ObjectFactory vorhanden", __FILE__, __LINE__);
            }
            object = objectFactory->allocateObjectForClassname(className);
        } catch (const IllegalArgumentException& e) {
            VEMOPRINT_LOG_ERROR(8192, "Kann Attenderklasse nicht erstellen fuer: <beobachter =\"%s\">, Ausnahme: %s",
                                className.c_str(), e.what());
            continue;
        }
        // An object of another class is discarded with its holder.
        BaseIntrusivePtr<IteratorAttendant> attendant(dynamic_cast<IteratorAttendant*>(object.get()));
        if (!m_renderer.isNull()) {
            m_renderer->addIteratorAttendant(attendant);
        }
    }
}

void FormatEngine::setConfigurationName(const std::string& name) { m_configurationName = name; }

void FormatEngine::reportRendererWithoutAttendants(FormatEngineState* state) {
    if (m_configurationName.empty() || !state->attendantVariableMissing) {
        return;
    }
    VEMOPRINT_LOG_ERROR(m_configurationName.size() + 128,
                        "Der Renderer der Konfiguration >%s< hat keine Iterator-Komponente - es wird kein "
                        "Feldwert gedruckt",
                        m_configurationName.c_str());
}

void FormatEngine::renderDynamicContent(FormatEngineState* state, BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::renderDynamicContent");
    requireState(state);
    if (state->getReferenceCount() <= 0) {
        // The renderer takes the state into a counted pointer: an unheld state would be deleted there.
        throw IllegalStateException(NOT_HELD, __FILE__, __LINE__);
    }

    VEMOPRINT_LOGTEXT_INFO(std::string("Aufruf des Input-Iterators"));
    if (m_inputIterator.isNull()) {
        throw IllegalStateException(NO_INPUT_ITERATOR, __FILE__, __LINE__);
    }
    m_inputIterator->iterate(state, dataItemSet, m_templateTreeFactory.get());

    VEMOPRINT_LOGTEXT_INFO(std::string("Setting up and installing iterator attendants..."));
    installAttendantsOfPageDescription(state);

    BaseIntrusivePtr<FormatTemplateTreeFactory::template_t> rootTemplate;
    if (m_templateTreeFactory.isNull() || !m_templateTreeFactory->getRootTemplate(rootTemplate) ||
        rootTemplate.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Keine Elemente zur Ausgabe erhalten. Ausgabe wird ignoriert"));
        VEMOPRINT_TRACE_LEAVE("FormatEngine::renderDynamicContent");
        return;
    }

    XDBase* rootElement = rootTemplate->getXMLConfigObject();
    const std::string id = rootElement != nullptr ? rootElement->getId() : std::string();

    BaseIntrusivePtr<FormatContext> context = state->newAndPushContext(id, true);
    BaseIntrusivePtr<OutputNode> dynamicRoot;
    try {
        BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(context));
        dynamicRoot = new OutputNode(snapshot, OutputNode::CONTAINER_BEGIN_NODE);
        state->outputNodes.push_front(dynamicRoot);
    } catch (...) {
        unwindTo(state->contextStack, context);
        throw;
    }

    try {
        if (m_renderer.isNull()) {
            throw IllegalStateException(NO_RENDERER, __FILE__, __LINE__);
        }
        m_renderer->renderTemplate(rootTemplate, BaseIntrusivePtr<FormatEngineState>(state), m_finder);
        VEMOPRINT_LOG_DEBUG(512,
                            "Repraesentation der Zwischenschicht wird fuer Durck \"%s\" an den Ausgabekanel geschickt...",
                            id.c_str());
        requireOutputChannel();
        m_outputChannel->addDynamicOutput(dynamicRoot.get());
        state->status = STATUS_DYNAMIC_DONE;
    } catch (const SubstitutionLimitException&) {
        // Ends the artefact as a whole, as the page limit does.
        state->status = STATUS_ERROR;
        unwindTo(state->outputNodes, dynamicRoot);
        unwindTo(state->contextStack, context);
        throw;
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_FATAL(4096,
                            "Exception waehrend der Ausgabegenerierung des Wurzelelements %s erhalten. Ausdruck wird "
                            "ignoriert. Exception Meldung: %s",
                            id.c_str(), e.what());
        state->status = STATUS_ERROR;
    } catch (...) {
        VEMOPRINT_LOG_FATAL(4096,
                            "Unbekannte Exception waehrend der Ausgabegenerierung des Wurzelements %s erhalten. "
                            "Ausdruck wird ignoriert.",
                            id.c_str());
        state->status = STATUS_ERROR;
    }

    reportRendererWithoutAttendants(state);
    // Also what a failing renderer left open above them goes.
    unwindTo(state->outputNodes, dynamicRoot);
    unwindTo(state->contextStack, context);
    VEMOPRINT_TRACE_LEAVE("FormatEngine::renderDynamicContent");
}

void FormatEngine::finalizeOutput(FormatEngineState* state) {
    VEMOPRINT_TRACE_ENTER("FormatEngine::finalizeOutput");
    requireState(state);
    if (state->status == STATUS_STOPPED) {
        VEMOPRINT_LOGTEXT_INFO(std::string("Ignoring call because rendering has been stoped by client before."));
        return;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string("Finalizing output..."));
    requireOutputChannel();
    const int result = m_outputChannel->finalizeOutput();

    state->pageDescriptionRoot = nullptr;
    state->popContext();

    if (result != 1) {
        state->status = STATUS_STOPPED;
        VEMOPRINT_LOGTEXT_FATAL(std::string(CHANNEL_STOPS));
    } else {
        state->status = STATUS_FINALIZED;
    }
    VEMOPRINT_TRACE_LEAVE("FormatEngine::finalizeOutput");
}
