// Doubles of the print-API tests: a recording host observer, channels and
// data-item-set factories that fail at chosen points, their registration
// under names of their own, a test case and page descriptions that name them.
#pragma once

#include "doubles/EventLog.h"
#include "doubles/MemoryPageDescFactory.h"
#include "doubles/RecordingOutputChannel.h"
#include "doubles/RecordingTemplateRenderer.h"
#include "doubles/StubTemplateTreeFactory.h"

#include "businesslogic/PropertyPublisherAttendant.h"
#include "data/AbstractDataItemIdFactory.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineState.h"
#include "formatting/FormatEngineFactory.h"
#include "util/IllegalStateException.h"
#include "util/ObjectAllocator.h"
#include "util/ObjectFactory.h"
#include "util/OutputChannelException.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/print/DruckStatusBeobachter.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace apitest {

// Keeps every notification as "<phase>:<text>:<percent>".
class RecordingBeobachter : public vemo::print::DruckStatusBeobachter {
public:
    void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) override {
        // The phase is written as its number: phase 2 with the text "Lauf" at 40 percent gives
        // "2:Lauf:40". The text is not escaped, so a colon in it looks like a separator.
        events.push_back(std::to_string(phase) + ":" + text + ":" + std::to_string(prozent));
        phases.push_back(phase);
    }
    // Both lists grow by one entry per notification, so equal indexes belong to the same call;
    // phases lets a test compare the order of phases without taking the strings apart.
    std::vector<std::string> events;
    std::vector<int> phases;
};

// Output channel failing at one point.
class FailingChannel : public enginedoubles::RecordingOutputChannel {
public:
    enum failure_t {
        // Adds no failure: the calls go straight through to the recording channel.
        NONE,
        BEGIN_STOPS,           // prepareOutput answers 2
        BEGIN_ILLEGAL_STATE,   // prepareOutput throws IllegalStateException
        STATIC_CHANNEL_CODE_2, // addStaticOutput throws OutputChannelException code 2
        STATIC_STD,            // addStaticOutput throws std::runtime_error
        FINALIZE_STOPS,        // finalizeOutput answers 0
        FINALIZE_CHANNEL_CODE_6
    };
    // The failures come about in two ways. Those that answer a stopping value set a result field
    // of the base class here, and the overrides below let them pass; those that throw are raised
    // in the overrides and leave the result fields alone.
    explicit FailingChannel(failure_t failure) : m_failure(failure) {
        if (failure == BEGIN_STOPS) {
            prepareResult = 2;
        } else if (failure == FINALIZE_STOPS) {
            finalizeResult = 0;
        }
    }
    int prepareOutput(std::string& name, BaseIntrusivePtr<vemo::print::output::OutputWriter> writer,
                      vemo::util::VemoTypedMap& parameters) override {
        // Thrown before the base class is called, so the recording channel never sees the failed
        // call. The same holds for the throwing cases of the other two overrides.
        if (m_failure == BEGIN_ILLEGAL_STATE) {
            throw IllegalStateException("Kanal nicht bereit", __FILE__, __LINE__);
        }
        return RecordingOutputChannel::prepareOutput(name, writer, parameters);
    }
    int addStaticOutput(OutputNode* node) override {
        // The two failures differ in what a caller can learn from them: the channel exception
        // carries the code 2 as its last argument, the standard exception has just its message.
        if (m_failure == STATIC_CHANNEL_CODE_2) {
            throw OutputChannelException("Kanal defekt", __FILE__, __LINE__, 2);
        }
        if (m_failure == STATIC_STD) {
            throw std::runtime_error("Kanal kaputt");
        }
        return RecordingOutputChannel::addStaticOutput(node);
    }
    int finalizeOutput() override {
        // Reaching this point means that the earlier steps went through as in the recording
        // channel, since m_failure holds a single failure.
        if (m_failure == FINALIZE_CHANNEL_CODE_6) {
            throw OutputChannelException("Fehler bei Ausgabe von PDF in Puffer", __FILE__, __LINE__, 6);
        }
        return RecordingOutputChannel::finalizeOutput();
    }

private:
    failure_t m_failure;
};

// allocate takes no arguments, so the failure is fixed when the allocator is built. One allocator
// stands for one kind of failing channel, and each call creates a new channel that shares no state
// with earlier ones.
class AllocatorFailingChannel : public ObjectAllocator {
public:
    explicit AllocatorFailingChannel(FailingChannel::failure_t failure) : m_failure(failure) {}
    BaseObject* allocate() override { return new FailingChannel(m_failure); }

private:
    FailingChannel::failure_t m_failure;
};

class FailingRenderer : public enginedoubles::RecordingTemplateRenderer {
public:
    // The failing itself is left to the base class, which is told through its inherited failure
    // field; no method needs overriding.
    FailingRenderer() { failure = THROW_STD; }
};

class AllocatorFailingRenderer : public ObjectAllocator {
public:
    // The failure is the same for all of these renderers, so unlike the channel's allocator this
    // one has nothing to store.
    BaseObject* allocate() override { return new FailingRenderer(); }
};

// Id factory of the case-based kind that makes no set id.
class RefusingIdFactory : public DataItemIdFactorySteuerfall {
public:
    // Answers false and leaves the id reference as the caller passed it.
    bool createDataItemSetId(const vemo::data::VEmOSteuerFallBase*, BaseIntrusivePtr<DataItemSetId>&) override {
        return false;
    }
};

// The case-based set factory, failing at one point of the request's data step.
class FailingSetFactory : public DataItemSetFactoryVEmOData {
public:
    // The first three values act through the id factory that the constructor swaps or removes;
    // NO_SET leaves the id factory alone and acts in getDataItemSet.
    enum failure_t { NO_ID_FACTORY, FOREIGN_ID_FACTORY, NO_SET_ID, NO_SET };
    // The body runs after the base constructor, so what it puts into m_idFactory replaces whatever
    // the base class set there.
    explicit FailingSetFactory(failure_t failure) : m_failure(failure) {
        if (failure == NO_ID_FACTORY) {
            m_idFactory.reset();
        } else if (failure == FOREIGN_ID_FACTORY) {
            // An id factory is present here, but a plain AbstractDataItemIdFactory rather than a
            // DataItemIdFactorySteuerfall, which tells this case apart from the missing one.
            m_idFactory = new AbstractDataItemIdFactory();
        } else if (failure == NO_SET_ID) {
            // Of the right kind, in contrast to the case above, but its createDataItemSetId
            // answers false.
            m_idFactory = new RefusingIdFactory();
        }
    }
    bool getDataItemSet(BaseIntrusivePtr<DataItemSetId>& id, BaseIntrusivePtr<AbstractDataItemSet>& out) override {
        // Returns before out is touched, so the caller must go by the result and not by the
        // pointer.
        if (m_failure == NO_SET) {
            return false;
        }
        return DataItemSetFactoryVEmOData::getDataItemSet(id, out);
    }

private:
    failure_t m_failure;
};

class AllocatorFailingSetFactory : public ObjectAllocator {
public:
    // Stores the failure for the same reason as the channel's allocator: the set factory is
    // created later, by a call without arguments.
    explicit AllocatorFailingSetFactory(FailingSetFactory::failure_t failure) : m_failure(failure) {}
    BaseObject* allocate() override { return new FailingSetFactory(m_failure); }

private:
    FailingSetFactory::failure_t m_failure;
};

// An engine factory whose engines have no data-item-set factory.
class EngineFactoryWithoutSetFactory : public vemo::print::formatting::FormatEngineFactory {
public:
    void createFormatEngine(BaseIntrusivePtr<FormatEngine>& engine, BaseIntrusivePtr<DataItemSetId>& id,
                            BaseIntrusivePtr<PageDescFactory>& source, const std::string& outputType,
                            const std::string& client) override {
        // The base class has to build the engine first: the call below needs an existing engine,
        // and setting the empty factory last makes it the one that stays.
        FormatEngineFactory::createFormatEngine(engine, id, source, outputType, client);
        BaseIntrusivePtr<AbstractDataItemSetFactory> none;
        engine->setDataItemSetFactory(none);
    }
};

// A page description with a configuration for each client of each listed
// output type, naming the given channel, renderer and data-item-set factory
// (empty: the default).
inline std::string pageDescription(const std::string& channel, const std::string& renderer = "ApiRenderer",
                                   const std::string& setFactory = "", const std::string& types = "pdf,xml") {
    // The names passed in are inserted into the XML as they are, so they must not contain quotes,
    // ampersands or angle brackets. They match the names in registerApiDoubles without the prefix
    // "Allocator": "ApiKanal" here, "AllocatorApiKanal" there.
    std::string configurations;
    for (const char* type : {"pdf", "xml"}) {
        // A plain substring search, so the separator in types does not matter, and a type other
        // than the two in the loop is ignored. The order is fixed as well: "xml,pdf" gives the
        // same description as "pdf,xml", and an empty string gives one without configurations.
        if (types.find(type) == std::string::npos) {
            continue;
        }
        // Type and client together make the configuration name. The default types thus give four:
        // pdfswhersteller, pdfserver, xmlswhersteller and xmlserver.
        for (const char* client : {"swhersteller", "server"}) {
            // The first literal is wrapped in a std::string because two plain literals and
            // pointers cannot be joined with +.
            configurations += std::string("<konfiguration name=\"") + type + client + "\" typ=\"" + type +
                              "\" klienten=\"" + client + "\">"
                              "<komponente name=\"FormatOutputChannel\" klassenname=\"" + channel + "\"/>"
                              "<komponente name=\"FormatTemplateTreeFactory\" klassenname=\"ApiStubTree\"/>"
                              "<komponente name=\"FormatTemplateRenderer\" klassenname=\"" + renderer + "\"/>";
            // With an empty name the component is left out altogether instead of being written
            // with an empty class name.
            if (!setFactory.empty()) {
                configurations +=
                    "<komponente name=\"FormatDataItemSetFactory\" klassenname=\"" + setFactory + "\"/>";
            }
            configurations += "</konfiguration>";
        }
    }
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><konfigurationen>" + configurations +
           "</konfigurationen><laufdaten ID=\"wurzel\"/></vemoprint>";
}

// What the probe renderer saw of the run's root context.
struct RootProbe {
    // Means something only if hasMode is true; -1 is the value before a run has supplied one.
    int mode = -1;
    std::map<std::string, std::string> strings;
    bool hasMode = false;
};

inline RootProbe& rootProbe() {
    // One object for the whole test program, because the renderers are created through an
    // allocator and a test holds no pointer to them. It keeps the values of the last rendering
    // until the next one starts, so a run that never reaches the renderer leaves older values in
    // place.
    static RootProbe probe;
    return probe;
}

// Renderer that records the root context's variables, then renders as usual.
class ProbeRenderer : public enginedoubles::RecordingTemplateRenderer {
public:
    bool renderTemplate(BaseIntrusivePtr<template_t> root, BaseIntrusivePtr<FormatEngineState> state,
                        BaseIntrusivePtr<FormatAbstractFinder> finder) override {
        RootProbe& probe = rootProbe();
        // Starts from an empty probe, so that variables of an earlier run cannot pass for those of
        // this one.
        probe = RootProbe();
        // Takes the context at the back of the stack, so the stack must not be empty. Reading
        // comes before the base class renders, which means that the probe shows the variables as
        // rendering found them.
        BaseIntrusivePtr<SimplyTypedMap> variables = state->contextStack.back()->variables;
        probe.hasMode = variables->getIntVariable("vemoprint.framework.mode", probe.mode);
        BasicIterator<SimplyTypedMap::entry_info_t>* raw = nullptr;
        variables->getEntryInfoIterator(&raw);
        // The iterator arrives as a raw pointer; the intrusive pointer holds it from here on and
        // releases it when the method ends, also if a call in the loop throws.
        BaseIntrusivePtr<BasicIterator<SimplyTypedMap::entry_info_t> > entries(raw);
        while (entries->hasNext()) {
            SimplyTypedMap::entry_info_t info = entries->getNext();
            std::string value;
            // The type is checked first, so getStringVariable is asked only for string entries. An
            // int variable such as the mode therefore does not show up in strings.
            if (info.second == SimplyTypedMap::ENTRY_TYPE_STRING && variables->getStringVariable(info.first, value)) {
                probe.strings[info.first] = value;
            }
        }
        // The recording goes on as usual, so a test can use the probe and the recorded rendering
        // together.
        return RecordingTemplateRenderer::renderTemplate(root, state, finder);
    }
};

class AllocatorProbeRenderer : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new ProbeRenderer(); }
};

// An income-tax case of 2023 with two field values.
inline void fillCase(vemo::data::VEmOErklSteuerFall& steuerfall) {
    // Works on the caller's object and resets nothing first, so fields set earlier under other
    // keys are not cleared here.
    steuerfall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
    steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    steuerfall.setIdentifikator("9198011310010");
    steuerfall.setIdentifikatorArt("S");
    steuerfall.setFeldWert(vemo::data::FeldSchluessel("0100001"), "Max");
    steuerfall.setFeldWert(vemo::data::FeldSchluessel("0100002"), "Mustermann");
}

// The property publisher with an int parameter "exportModus".
class AllocatorPublisherIntModus : public ObjectAllocator {
public:
    BaseObject* allocate() override {
        vemo::print::businesslogic::PropertyPublisherAttendant* publisher =
            new vemo::print::businesslogic::PropertyPublisherAttendant();
        BaseIntrusivePtr<SimplyTypedMap> parameters(new SimplyTypedMap());
        // Stored through setIntVariable, so the entry has the type int and not string; that is
        // what sets this publisher's parameter apart.
        parameters->setIntVariable("exportModus", 2);
        // Each call builds its own map and attaches it before the publisher is handed out, so
        // publishers share no parameters.
        publisher->setParameters(parameters);
        return publisher;
    }
};

// Registers the doubles in the global objectFactory (after start-up).
inline void registerApiDoubles() {
    // The global pointer is used without a check and must be set by then.
    ObjectFactory* f = objectFactory;
    // The allocators are created here and passed on as raw pointers; this function keeps none of
    // them.
    f->registerAllocator("AllocatorApiStubTree", new enginedoubles::AllocatorStubTemplateTreeFactory());
    f->registerAllocator("AllocatorApiRenderer", new enginedoubles::AllocatorRecordingTemplateRenderer());
    f->registerAllocator("AllocatorApiRendererWirft", new AllocatorFailingRenderer());
    f->registerAllocator("AllocatorApiRendererProbe", new AllocatorProbeRenderer());
    f->registerAllocator("AllocatorApiPublisherIntModus", new AllocatorPublisherIntModus());
    // The channel without a failure, for runs that are meant to get past the output channel. The
    // ones below use the same class: a page description can give just a name, so each failure
    // needs a name of its own.
    f->registerAllocator("AllocatorApiKanal", new AllocatorFailingChannel(FailingChannel::NONE));
    f->registerAllocator("AllocatorApiKanalBeginStopp", new AllocatorFailingChannel(FailingChannel::BEGIN_STOPS));
    f->registerAllocator("AllocatorApiKanalBeginIllegal",
                         new AllocatorFailingChannel(FailingChannel::BEGIN_ILLEGAL_STATE));
    f->registerAllocator("AllocatorApiKanalStatischCode2",
                         new AllocatorFailingChannel(FailingChannel::STATIC_CHANNEL_CODE_2));
    f->registerAllocator("AllocatorApiKanalStatischStd", new AllocatorFailingChannel(FailingChannel::STATIC_STD));
    f->registerAllocator("AllocatorApiKanalFinalizeStopp", new AllocatorFailingChannel(FailingChannel::FINALIZE_STOPS));
    f->registerAllocator("AllocatorApiKanalFinalizeCode6",
                         new AllocatorFailingChannel(FailingChannel::FINALIZE_CHANNEL_CODE_6));
    // These names belong in the setFactory argument of pageDescription, for example
    // "ApiDatenOhneSet" for the factory whose getDataItemSet answers false.
    f->registerAllocator("AllocatorApiDatenOhneIdFactory",
                         new AllocatorFailingSetFactory(FailingSetFactory::NO_ID_FACTORY));
    f->registerAllocator("AllocatorApiDatenFremdeIdFactory",
                         new AllocatorFailingSetFactory(FailingSetFactory::FOREIGN_ID_FACTORY));
    f->registerAllocator("AllocatorApiDatenOhneSetId", new AllocatorFailingSetFactory(FailingSetFactory::NO_SET_ID));
    f->registerAllocator("AllocatorApiDatenOhneSet", new AllocatorFailingSetFactory(FailingSetFactory::NO_SET));
}

} // namespace apitest
