// A warm XML dump request of an income-tax case whose first name is a plain
// name, or holds the names' export three or sixteen times: the case value
// prints literally, so the three cost what the plain name costs.
#include "IPrintAPI.h"
#include "PrintInit.h"
#include "description/PageDescFactory.h"

#include "support/TextSource.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/Finanzamt.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using bench::TextSource;

// The first name as field value and, through the names' export, in a block
// variable of every one of 20 fields.
std::string pageDescription() {
    std::string felder;
    for (int i = 0; i < 20; ++i) {
        felder += "<feld ID=\"0100002\" vorlageRef=\"z\"><variable varname=\"spaeter\" varstringwert=\"Herr\"/></feld>";
    }
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><fixierungen>"
           "<fixierungsklasse klassenname=\"EStVorbereitung\" exportvariablen=\"export.steuernamen\">"
           "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"0100001\"/>"
           "<variable varname=\"feldid.stpfl1.vorname\" varstringwert=\"0100002\"/></fixierungsklasse>"
           "</fixierungen><formatvorlagen><vorlage ID=\"z\"/></formatvorlagen><konfigurationen>"
           "<konfiguration name=\"d\" typ=\"xml\" klienten=\"server\">"
           "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>"
           "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
           "<variable varname=\"benutzeKomponenten\" varstringwert=\"a\"/></komponente>"
           "<komponente name=\"a\" klassenname=\"EStGenericIteratorAttendant\"/></konfiguration>"
           "</konfigurationen><laufdaten ID=\"w\"><block ID=\"b\">"
           "<variable varname=\"zeile\" varstringwert=\"${spaeter} ${export.steuernamen}\"/>" +
           felder + "</block></laufdaten></vemoprint>";
}

IPrintAPI* api() {
    static std::unique_ptr<IPrintAPI> instance(init_vemoprint());
    return instance.get();
}

// Argument: 0 a plain first name, n > 0 the names' export n times.
void BM_DumpWithFirstName(benchmark::State& state) {
    std::string vorname = "Erika";
    if (state.range(0) > 0) {
        vorname.clear();
        for (int64_t i = 0; i < state.range(0); ++i) {
            vorname += "${export.steuernamen}";
        }
    }
    vemo::data::VEmOErklSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(10));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    fall.setFinanzamtNummer(9198);
    fall.setFeldWert(vemo::data::FeldSchluessel("0100001"), "Mustermann");
    fall.setFeldWert(vemo::data::FeldSchluessel("0100002"), vorname);
    vemo::data::registerFinanzamt(vemo::data::Finanzamt(9198, "Finanzamt", "Bonn"));
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact(vemo::print::Artefact::AUSGABEFORMAT_XML, vemo::print::Artefact::KLIENT_SERVER, 2,
                                   &buffer);
    const std::string xml = pageDescription();
    for (auto _ : state) {
        buffer.reset();
        BaseIntrusivePtr<PageDescFactory> source(new TextSource("namen", xml));
        const int result = api()->createArtefact(fall, artefact, source, nullptr);
        if (result != 0) {
            state.SkipWithError(("result " + std::to_string(result)).c_str());
            break;
        }
        benchmark::DoNotOptimize(buffer.size());
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}

BENCHMARK(BM_DumpWithFirstName)->Arg(0)->Arg(3)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
