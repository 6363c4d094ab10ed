#include "PrintAPI.h"

#include "PrintAPIConstants.h"
#include "PrintRequestInput.h"
#include "PrintRequestScope.h"
#include "data/AbstractDataItemIdFactory.h"
#include "data/AbstractDataItemSet.h"
#include "data/AbstractDataItemSetFactory.h"
#include "data/DataItemSetId.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "description/PageDescFactoryVEmOData.h"
#include "description/xml/XDParser.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngine.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/FormatEngineState.h"
#include "output/OutputChannel.h"
#include "output/OutputWriterVEmOBuffer.h"
#include "reporting/listener/PrintStateListenerImpl.h"
#include "reporting/observable/PrintStateObservable.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/OutputChannelException.h"
#include "util/PrintLog.h"
#include "util/SubstitutionBudget.h"
#include "util/SubstitutionLimitException.h"
#include "util/UnloadablePrintXmlException.h"
#include "util/XMLConfigComponentConstants.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/print/Artefact.h>
#include <vemo/print/DruckStatusBeobachter.h>
#include <vemo/util/VEmOBuffer.h>

#include <exception>
#include <iterator>

using vemo::print::Artefact;
using vemo::print::DruckStatusBeobachter;
using vemo::print::reporting::listener::PrintStateListenerImpl;
using vemo::print::reporting::observable::PrintStateObservable;

bool PrintAPI::isErsteSeiteDruck = false;
const std::string PrintAPI::INITIAL_MAP_PARAMETER_RUNNING_MODE = "vemo.betriebsmodus";
const std::string PrintAPI::INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT = "vemo.print.hersteller.fusstext";
const std::string PrintAPI::INITIAL_MAP_PARAMETER_ERSTE_SEITE_DRUCK = "vemo.print.ersteSeiteDruck";

namespace {

const int STATUS_PREPARED = 2;
const int STATUS_STATIC_DONE = 3;
const int STATUS_DYNAMIC_DONE = 4;
const int STATUS_FINALIZED = 5;
const int STATUS_ERROR = 7;

// A source given by the host is borrowed: its count goes back by release(),
// so a count-0 source is never deleted here.
class BorrowedSource {
public:
    BorrowedSource(PageDescFactory* given, const vemo::data::VEmOSteuerFallBase& steuerfall)
        : m_borrowed(given != nullptr) {
        if (m_borrowed) {
            m_source = given;
        } else {
            m_source = new PageDescFactoryVEmOData(&steuerfall);
        }
    }
    ~BorrowedSource() {
        if (m_borrowed) {
            m_source.release();
        }
    }
    BorrowedSource(const BorrowedSource&) = delete;
    BorrowedSource& operator=(const BorrowedSource&) = delete;

    BaseIntrusivePtr<PageDescFactory>& get() { return m_source; }

private:
    bool m_borrowed;
    BaseIntrusivePtr<PageDescFactory> m_source;
};

// The result of a failed output channel: an output not written whole fails
// the content; a PDF without pages means no data when the set held no item.
int resultOfChannelFailure(int32_t errorCode, AbstractDataItemSet* dataItemSet) {
    if (errorCode == OutputChannelException::AUSGABE_UNVOLLSTAENDIG) {
        return IPrintAPI::RESULT_CONTENT_FAILED;
    }
    if (errorCode == OutputChannelException::OHNE_SEITEN) {
        return !AbstractDataItemSet::holdsAnItem(dataItemSet) ? IPrintAPI::RESULT_NO_DATA : IPrintAPI::RESULT_CONTENT_FAILED;
    }
    return IPrintAPI::RESULT_FAILURE;
}

// A refused artefact hands nothing over: what it wrote into a buffer that
// was empty before goes.
void dropPartialOutput(vemo::util::VEmOBuffer* puffer, unsigned long sizeBefore) {
    if (puffer != nullptr && sizeBefore == 0 && puffer->size() > 0) {
        puffer->reset();
    }
}

} // namespace

PrintAPI::PrintAPI(BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory>& engineFactory)
    : m_parts(new PrintAPIParts(engineFactory)) {}

PrintAPI::~PrintAPI() { m_parts->apiAlive = false; }

ObjectFactory* PrintAPI::getObjectFactory() { return objectFactory; }

bool PrintAPI::addPrintStateListener(listener_ptr_t& listener) {
    return m_parts->observable->addPrintStateListener(listener);
}

bool PrintAPI::removePrintStateListener(listener_ptr_t& listener) {
    return m_parts->observable->removePrintStateListener(listener);
}

int PrintAPI::createArtefacts(const vemo::data::VEmOSteuerFallBase& steuerfall, std::list<Artefact>& artefacts,
                              DruckStatusBeobachter* beobachter, PageDescFactory* source) {
    VEMOPRINT_TRACE_ENTER("createArtefacts");
    int result = 0;
    try {
        // Held for the call: the host may delete this object from its observer.
        BaseIntrusivePtr<PrintAPIParts> parts(m_parts);
        BorrowedSource held(source, steuerfall);
        for (std::list<Artefact>::iterator it = artefacts.begin(); it != artefacts.end(); ++it) {
            result = createArtefact(steuerfall, *it, held.get(), beobachter);
            if (result != 0) {
                break;
            }
            if (!parts->apiAlive) {
                if (std::next(it) != artefacts.end()) {
                    VEMOPRINT_LOGTEXT_FATAL(std::string(
                        "Print API waehrend des Druckvorgangs geloescht - weitere Artefakte werden nicht erstellt"));
                    result = RESULT_FAILURE;
                }
                break;
            }
        }
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler waehrend des Druckvorgangs. Fehlerbeschreibung: %s", e.what());
        return RESULT_FAILURE;
    } catch (...) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Ausnahmefehler waehrend des Druckvorgangs - Abbruch."));
        return RESULT_FAILURE;
    }
    VEMOPRINT_TRACE_LEAVE("PrintAPI::createArtefacts");
    return result;
}

int PrintAPI::createArtefact(const vemo::data::VEmOSteuerFallBase& steuerfall, Artefact& artefact,
                             BaseIntrusivePtr<PageDescFactory> source, DruckStatusBeobachter* beobachter) {
    VEMOPRINT_TRACE_ENTER("enclosing_method");
    std::string ersteSeite;
    isErsteSeiteDruck =
        artefact.getParameter().get<std::string>(INITIAL_MAP_PARAMETER_ERSTE_SEITE_DRUCK, ersteSeite) &&
        ersteSeite == "1";

    if (objectFactory == nullptr) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(
            "VEmOPrint befindet sich in einem inkonsistenten Zustand: ObjectFactory nicht verfuegbar! Wurde "
            "finalize_vemoprint() zuvor aufgerufen? Abbruch des Druckvorgangs "));
        return RESULT_NO_OBJECT_FACTORY;
    }

    // Held for the call: the host may delete this object from its observer.
    BaseIntrusivePtr<PrintAPIParts> parts(m_parts);
    PrintStateObservable& observable = *parts->observable;
    PrintRequestScope running;
    vemo::util::VEmOBuffer* puffer = artefact.getPuffer();
    const unsigned long sizeBefore = puffer != nullptr ? puffer->size() : 0;
    int result = RESULT_OK;
    BaseIntrusivePtr<AbstractDataItemSet> dataItemSet;
    listener_ptr_t listener;
    bool registered = false;
    try {
        if (beobachter != nullptr) {
            listener = new PrintStateListenerImpl(beobachter);
            registered = observable.addPrintStateListener(listener);
        }
        observable.firePrintStateChanged(DruckStatusBeobachter::DRUCKPHASE_LESEN_DER_DATEN, "Lesen der Daten", 10);
        observable.firePrintStateChanged(DruckStatusBeobachter::DRUCKPHASE_INITIALISIERUNG, "Initialisierung", 20);
        result = runRequest(*parts, steuerfall, artefact, source, dataItemSet);
    } catch (const UnloadablePrintXmlException& e) {
        VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler beim Laden der Druckvorlage. Fehlerbeschreibung: %s", e.what());
        result = RESULT_UNLOADABLE_PAGE_DESCRIPTION;
    } catch (const SubstitutionLimitException& e) {
        VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler waehrend des Druckvorgangs. Fehlerbeschreibung: %s", e.what());
        dropPartialOutput(puffer, sizeBefore);
        result = RESULT_CONTENT_FAILED;
    } catch (const IllegalStateException& e) {
        const std::string unterfallart = steuerfall.getUnterfallart().getText();
        VEMOPRINT_LOG_FATAL(1024,
                            "Kann FormatEngine fuer Unterfallart >%s< und Veranlagungszeitraum >%s< nicht erstellen. "
                            "Fehlerbeschreibung: %s",
                            unterfallart.c_str(), steuerfall.getVeranlagungszeitraum().getText().c_str(), e.what());
        result = RESULT_ENGINE_NOT_CREATED;
    } catch (const OutputChannelException& e) {
        VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler im Ausgabekanal waehrend des Druckvorgangs. Fehlerbeschreibung: %s",
                            e.what());
        result = resultOfChannelFailure(e.getErrorCode(), dataItemSet.get());
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler waehrend des Druckvorgangs. Fehlerbeschreibung: %s", e.what());
        result = RESULT_FAILURE;
    } catch (...) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Ausnahmefehler waehrend des Druckvorgangs - Abbruch."));
        result = RESULT_FAILURE;
    }

    if (registered) {
        try {
            observable.removePrintStateListener(listener);
        } catch (const std::exception& e) {
            VEMOPRINT_LOG_FATAL(4096, "Ausnahmefehler beim Abbau der DruckBeobachter - Abbruch. Fehlerbeschreibung: %s",
                                e.what());
            if (result == RESULT_OK) {
                result = RESULT_FINALIZE_FAILED;
            }
        } catch (...) {
            VEMOPRINT_LOGTEXT_FATAL(std::string("Ausnahmefehler beim Abbau der DruckBeobachter - Abbruch."));
            if (result == RESULT_OK) {
                result = RESULT_FINALIZE_FAILED;
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("enclosing_method");
    return result;
}

int PrintAPI::runRequest(PrintAPIParts& parts, const vemo::data::VEmOSteuerFallBase& steuerfall, Artefact& artefact,
                         BaseIntrusivePtr<PageDescFactory>& source, BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) {
    VEMOPRINT_LOGTEXT_INFO(std::string("Ermittlung der Seitenbeschreibung..."));
    std::string type;
    std::string client;
    if (!getOutputTypeAndClient(artefact, type, client)) {
        // Nothing is configured for an unknown format or client.
        VEMOPRINT_LOG_FATAL(256, "Kein Ausgabemedium fuer Ausgabeformat %u und Ausgabeklient %u - Abbruch",
                            artefact.getAusgabeformat(), artefact.getKlient());
        return RESULT_NO_OUTPUT_CHANNEL;
    }

    // What substitution may add to this artefact grows with its input.
    SubstitutionBudget substitution(PrintRequestInput::bytesOf(steuerfall, artefact));
    SubstitutionBudget::Scope substitutionScope(substitution);

    BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory(new DataItemIdFactorySteuerfall());
    BaseIntrusivePtr<DataItemSetId> dataItemSetId;
    idFactory->createDataItemSetId(&steuerfall, dataItemSetId);

    VEMOPRINT_LOGTEXT_DEBUG(std::string("Initialisierung der FormatEngine..."));
    BaseIntrusivePtr<FormatEngine> engine;
    parts.engineFactory->createFormatEngine(engine, dataItemSetId, source, type, client);
    if (!engine.isNull() && !engine->getParser().isNull()) {
        substitution.addInput(engine->getParser()->getTextBytes());
    }

    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(
        new vemo::print::output::OutputWriterVEmOBuffer(artefact.getPuffer()));
    BaseIntrusivePtr<vemo::print::output::OutputChannel> channel;
    if (engine.isNull() || !engine->getOutputChannel(channel)) {
        VEMOPRINT_LOG_FATAL(2048, "Ausgabemedium fuer Ausgabeformat \"%s\" und Ausgabeklient \"%s\" nicht konfiguriert - Abbruch",
                            type.c_str(), client.c_str());
        return RESULT_NO_OUTPUT_CHANNEL;
    }
    if (!engine->writesOutputFormat(type)) {
        return RESULT_NO_OUTPUT_CHANNEL;
    }

    std::string outputName = steuerfall.getUnterfallart().getText();
    initial_parameters_t initialParameters;
    convertVEmOTypedMapToInitialParameterMap(artefact.getParameter(), initialParameters);
    fillInitialParameterMapWithArtefactInfo(initialParameters, artefact);

    BaseIntrusivePtr<FormatEngineState> state;
    state.adopt(engine->beginOutput(outputName, writer, initialParameters, parts.typedMap));
    if (state.isNull() || state->status != STATUS_PREPARED) {
        VEMOPRINT_LOG_FATAL(196,
                            "Die Initialisierung der FormatEngine schlug fehl! Ausdruck wird im Zustand mit Fehlercode "
                            "= %d beendet!",
                            state.isNull() ? STATUS_ERROR : state->status);
        return RESULT_BEGIN_FAILED;
    }

    int mode = artefact.getDruckModus();
    if (mode < VEMOPRINT_MODE_PREVIEW || mode > VEMOPRINT_MODE_DEBUG) {
        VEMOPRINT_LOG_WARN(256, "Unbekannter Druckmodus \"%d\" - wird gesetzt, Verarbeitungsergebnis unbekannt", mode);
        mode = VEMOPRINT_MODE_UNKNOWN;
    }
    if (!state->contextStack.empty() && !state->contextStack.front().isNull()) {
        state->contextStack.front()->variables->setIntVariable(VEMOPRINT_CONTEXT_PRINT_MODE, mode);
    }

    if (getDataItemSet(steuerfall, engine, state, dataItemSet) != 0) {
        return RESULT_NO_DATA;
    }
    state->setDataItemSet(dataItemSet);
    parts.observable->firePrintStateChanged(DruckStatusBeobachter::DRUCKPHASE_ERZEUGUNG_DER_AUSGABE,
                                            "Erzeugung der Ausgabe", 70);

    VEMOPRINT_LOGTEXT_INFO(std::string("Ausgabe der statischen Inhalte beginnt..."));
    engine->renderStaticContent(state.get());
    if (state->status != STATUS_STATIC_DONE) {
        VEMOPRINT_LOG_FATAL(196,
                            "Die Ausgabe der statischen Inhalte schlug fehl! Ausdruck wird im Zustand mit Fehlercode = "
                            "%d beendet!",
                            state->status);
        return RESULT_CONTENT_FAILED;
    }

    VEMOPRINT_LOGTEXT_INFO(std::string("Ausgabe der dynamischen Inhalte beginnt..."));
    engine->renderDynamicContent(state.get(), dataItemSet);
    if (state->status != STATUS_DYNAMIC_DONE) {
        VEMOPRINT_LOG_FATAL(196,
                            "Die Ausgabe der dynamischen Inhalte schlug fehl! Ausdruck wird im Zustand mit Fehlercode = "
                            "%d beendet!",
                            state->status);
        return RESULT_CONTENT_FAILED;
    }

    VEMOPRINT_LOGTEXT_INFO(std::string("Finalisierung der Ausgabe und Erzeugung der Druckausgabe..."));
    engine->finalizeOutput(state.get());
    if (!state->contextStack.empty()) {
        state->contextStack.pop_front();
    }
    const int result = state->status == STATUS_FINALIZED ? RESULT_OK : RESULT_FINALIZE_FAILED;
    parts.observable->firePrintStateChanged(DruckStatusBeobachter::DRUCKPHASE_ABGESCHLOSSEN,
                                            "Druckvorgang abgeschlossen!", 100);
    return result;
}

bool PrintAPI::getOutputTypeAndClient(const Artefact& artefact, std::string& type, std::string& client) {
    VEMOPRINT_TRACE_ENTER("PrintAPI::getOutputTypeAndClient");
    switch (artefact.getAusgabeformat()) {
    case Artefact::AUSGABEFORMAT_XML:
        type = vemo::print::KOMPONENTEN_AUSGABETYP_XML;
        break;
    case Artefact::AUSGABEFORMAT_PDF:
        type = vemo::print::KOMPONENTEN_AUSGABETYP_PDF;
        break;
    default:
        VEMOPRINT_LOG_ERROR(256, "Unbekanntes Ausgabeformat %u angegeben - Abbruch", artefact.getAusgabeformat());
        return false;
    }
    switch (artefact.getKlient()) {
    case Artefact::KLIENT_SERVER:
        client = vemo::print::KOMPONENTEN_CLIENT_SERVER;
        break;
    case Artefact::KLIENT_SOFTWAREHERSTELLER:
        client = vemo::print::KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER;
        break;
    default:
        VEMOPRINT_LOG_ERROR(256, "Unbekannte Klientenangabe %u - Abbruch", artefact.getKlient());
        return false;
    }
    VEMOPRINT_TRACE_LEAVE("PrintAPI::getOutputTypeAndClient");
    return true;
}

void PrintAPI::convertVEmOTypedMapToInitialParameterMap(const vemo::util::VemoTypedMap& source,
                                                        initial_parameters_t& target) {
    for (vemo::util::VemoTypedMap::const_iterator it = source.begin(); it != source.end(); ++it) {
        std::string value;
        if (it->second.isTypeOf<std::string>() && source.get<std::string>(it->first, value)) {
            target[it->first] = value;
        } else {
            VEMOPRINT_LOG_WARN(2048, "Nicht unterstuetzter Parametertyp fuer Parameter \"%s\" - wird ignoriert",
                               it->first.c_str());
        }
    }
}

void PrintAPI::fillInitialParameterMapWithArtefactInfo(initial_parameters_t& target, const Artefact& artefact) {
    VEMOPRINT_TRACE_ENTER("PrintAPI::fillInitialParameterMapWithArtefactInfo");
    const char* runningMode = "3";
    if (artefact.getKlient() == Artefact::KLIENT_SERVER) {
        runningMode = "1";
    } else if (artefact.getKlient() == Artefact::KLIENT_SOFTWAREHERSTELLER) {
        runningMode = "2";
    }
    target[INITIAL_MAP_PARAMETER_RUNNING_MODE] = runningMode;
    VEMOPRINT_TRACE_LEAVE("PrintAPI::fillInitialParameterMapWithArtefactInfo");
}

int PrintAPI::getDataItemSet(const vemo::data::VEmOSteuerFallBase& steuerfall, BaseIntrusivePtr<FormatEngine>& engine,
                             BaseIntrusivePtr<FormatEngineState>& state,
                             BaseIntrusivePtr<AbstractDataItemSet>& dataItemSet) {
    VEMOPRINT_TRACE_ENTER("PrintAPI::getDataItemSet");
    BaseIntrusivePtr<AbstractDataItemSetFactory> factory;
    if (!engine->getDataItemSetFactory(factory) || factory.isNull()) {
        state->status = STATUS_ERROR;
        VEMOPRINT_LOG_FATAL(196,
                            "Die Initialisierung der FormatEngine schlug fehl! Kein Zugriff auf DataItemSetFactory zum "
                            "Auslesen der Daten vorhanden. Ausdruck wird mit Fehlercode = %d beendet!",
                            state->status);
        return 3;
    }
    BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory;
    if (!factory->getIdFactory(idFactory) || idFactory.isNull()) {
        state->status = STATUS_ERROR;
        VEMOPRINT_LOG_FATAL(196,
                            "Die Initialisierung der FormatEngine schlug fehl! Fehlerhafte Konfigurationdes "
                            "ID-Generators zum Auslesen der Daten vorhanden. Ausdruck wird mit Fehlercode = %d beendet!",
                            state->status);
        return 3;
    }
    DataItemIdFactorySteuerfall* steuerfallIds = dynamic_cast<DataItemIdFactorySteuerfall*>(idFactory.get());
    if (steuerfallIds == nullptr) {
        state->status = STATUS_ERROR;
        VEMOPRINT_LOG_FATAL(196,
                            "Die Initialisierung der FormatEngine schlug fehl! Fehlerhafte Konfiguration der "
                            "Datenquelle zum Auslesen der Daten vorhanden. Ausdruck wird mit Fehlercode = %d beendet!",
                            state->status);
        return 3;
    }
    BaseIntrusivePtr<DataItemSetId> id;
    if (!steuerfallIds->createDataItemSetId(&steuerfall, id)) {
        state->status = STATUS_ERROR;
        VEMOPRINT_LOG_FATAL(196, "Kann ID des Nutzdatensatzes nicht ermitteln. Ausdruck wird mit Fehlercode = %d beendet!",
                            state->status);
        return 3;
    }
    if (!factory->getDataItemSet(id, dataItemSet)) {
        state->status = STATUS_ERROR;
        const std::string idText = id.isNull() ? std::string() : id->toString();
        VEMOPRINT_LOG_FATAL(196,
                            "Kann Nutzdatensatz mit ID=%s nicht ermitteln. Ausdruck wird mit Fehlercode = %d beendet!",
                            idText.c_str(), state->status);
        return 1;
    }
    VEMOPRINT_TRACE_LEAVE("PrintAPI::getDataItemSet");
    return 0;
}
