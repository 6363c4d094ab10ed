// The print API: runs one artefact request from the host's call to its result
// code, reporting progress to the host's observer.
//
// Contract:
// - Made by init_vemoprint with the one engine factory (shared); the host
//   owns the object (IPrintAPI). Requests follow IPrintAPI's contract; every
//   failure is a FATAL line and a result code, nothing is thrown.
// - isErsteSeiteDruck is the process-wide first-page flag: each request sets
//   it from its artefact's parameter "vemo.print.ersteSeiteDruck" ("1" exactly)
//   before anything else; the data layer and the business logic only read it.
// - Listeners added with addPrintStateListener receive the events of every
//   later request until removed. No lock: one host thread at a time.
// - The engine factory, the observable and the typed map live in parts that
//   each request holds for its call (PrintAPIParts): after an observer call a
//   request touches nothing of the object itself.
#pragma once

#include "IPrintAPI.h"
#include "PrintAPIParts.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/Export.h"

#include <vemo/util/VemoTypedMap.h>

#include <map>
#include <string>

class FormatEngine;
class FormatEngineState;
class AbstractDataItemSet;

namespace vemo {
namespace print {
namespace formatting {
class FormatEngineFactory;
}
namespace reporting {
namespace listener {
class PrintStateListener;
}
namespace observable {
class PrintStateObservable;
}
} // namespace reporting
} // namespace print
} // namespace vemo

class ObjectFactory;

class PrintAPI : public IPrintAPI, public BaseObject {
public:
    typedef BaseIntrusivePtr<vemo::print::reporting::listener::PrintStateListener> listener_ptr_t;
    typedef std::map<std::string, std::string> initial_parameters_t;

    VEMOPRINT_API static bool isErsteSeiteDruck;
    VEMOPRINT_API static const std::string INITIAL_MAP_PARAMETER_RUNNING_MODE;       // "vemo.betriebsmodus"
    VEMOPRINT_API static const std::string INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT; // "vemo.print.hersteller.fusstext"
    VEMOPRINT_API static const std::string INITIAL_MAP_PARAMETER_ERSTE_SEITE_DRUCK;  // "vemo.print.ersteSeiteDruck"

    explicit PrintAPI(BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory>& engineFactory);
    ~PrintAPI() override;
    PrintAPI(const PrintAPI&) = delete;
    PrintAPI& operator=(const PrintAPI&) = delete;

    int createArtefacts(const vemo::data::VEmOSteuerFallBase& steuerfall, std::list<vemo::print::Artefact>& artefacts,
                        vemo::print::DruckStatusBeobachter* beobachter, PageDescFactory* source) override;
    int createArtefact(const vemo::data::VEmOSteuerFallBase& steuerfall, vemo::print::Artefact& artefact,
                       BaseIntrusivePtr<PageDescFactory> source,
                       vemo::print::DruckStatusBeobachter* beobachter) override;

    virtual bool addPrintStateListener(listener_ptr_t& listener);
    virtual bool removePrintStateListener(listener_ptr_t& listener);

    // The global objectFactory (null before start-up and after shut-down).
    static ObjectFactory* getObjectFactory();

    // Output type ("pdf"/"xml") and client ("swhersteller"/"server"); false
    // with an ERROR line for an unknown format (nothing set) or client (only
    // the type set).
    static bool getOutputTypeAndClient(const vemo::print::Artefact& artefact, std::string& type, std::string& client);
    // The string parameters of source into target; others are skipped with a WARN line.
    static void convertVEmOTypedMapToInitialParameterMap(const vemo::util::VemoTypedMap& source,
                                                  initial_parameters_t& target);
    // The running mode of the artefact's client kind under "vemo.betriebsmodus":
    // "1" server, "2" software maker, "3" otherwise.
    static void fillInitialParameterMapWithArtefactInfo(initial_parameters_t& target, const vemo::print::Artefact& artefact);
    // The case's data item set through the engine's configured factory: 0,
    // 3 (factory, id factory or set id missing) or 1 (no set); failures set
    // the state to 7.
    static int getDataItemSet(const vemo::data::VEmOSteuerFallBase& steuerfall, BaseIntrusivePtr<FormatEngine>& engine,
                              BaseIntrusivePtr<FormatEngineState>& state,
                              BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet);

private:
    // Steps of one request inside the exception guard; dataItemSet receives the case's data.
    static int runRequest(PrintAPIParts& parts, const vemo::data::VEmOSteuerFallBase& steuerfall,
                          vemo::print::Artefact& artefact, BaseIntrusivePtr<PageDescFactory>& source,
                          BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet);

    BaseIntrusivePtr<PrintAPIParts> m_parts;
};
