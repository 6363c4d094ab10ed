// The business logic through the print API: a page description names
// TLo2Vorbereitung and chooses a template by destination; the request's XML
// dump shows what the fixation exported and which template was taken.
#include "doubles/MemoryPageDescFactory.h"

#include "IPrintAPI.h"
#include "PrintAPI.h"
#include "PrintInit.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

using vemo::print::Artefact;

namespace {

const char* const CONFIGURATION = "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>";

std::string pageDescription() {
    return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><formatvorlagen>"
                       "<bedingtevorlage ID=\"ziel\"><alternativen>"
                       "<alternative><bedingung auswerten=\"Bedingung_fuerFABestimmt\"/><vorlage ID=\"fuerFA\"/>"
                       "</alternative>"
                       "<alternative><bedingung auswerten=\"Bedingung_nichtFuerFABestimmt\"/>"
                       "<vorlage ID=\"nichtFuerFA\"/></alternative>"
                       "<alternative><bedingung auswerten=\"Bedingung_istWahr\"/><vorlage ID=\"sonst\"/></alternative>"
                       "</alternativen></bedingtevorlage></formatvorlagen>"
                       "<fixierungen>"
                       "<fixierungsklasse klassenname=\"TLo2Vorbereitung\" exportvariablen=\"export.druckmodus,"
                       "export.druckmodus.hinweis,export.meta.unterfallart,export.ist_erste_seite_druck\">"
                       "<variable varname=\"prefix.programmversion\" varstringwert=\"Version \"/>"
                       "</fixierungsklasse>"
                       "<ausgabe vorlageRef=\"ziel\"/>"
                       "</fixierungen><konfigurationen>"
                       "<konfiguration name=\"h\" typ=\"xml\" klienten=\"swhersteller\">") +
           CONFIGURATION + "</konfiguration><konfiguration name=\"s\" typ=\"xml\" klienten=\"server\">" +
           CONFIGURATION + "</konfiguration></konfigurationen><laufdaten ID=\"w\"/></vemoprint>";
}

struct Dump {
    std::string vorlage;
    std::map<std::string, std::string> variables;
};

// The template and the string variables of the one fixation node.
Dump readDump(const std::string& text) {
    Dump dump;
    std::smatch match;
    if (std::regex_search(text, match, std::regex("<fixation>\\s*<node>\\s*<vorlage ref=\"([^\"]*)\"/>"))) {
        dump.vorlage = match[1];
    }
    const std::regex variable("<variable name=\"([^\"]*)\" type=\"std::string\">([^<]*)</variable>");
    for (std::sregex_iterator it(text.begin(), text.end(), variable), end; it != end; ++it) {
        dump.variables[(*it)[1]] = (*it)[2];
    }
    return dump;
}

class ThroughPrintApi : public ::testing::Test {
protected:
    void SetUp() override {
        api.reset(init_vemoprint());
        ASSERT_TRUE(api != nullptr);
        fall.setUnterfallart(vemo::data::Unterfallart(70, "TLo2"));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
        fall.setTestmerker("0");
        fall.setHerstellerId("12");
        fall.setProgrammVersion("3, 1, 4");
        fall.setCopyright("(c) Hersteller");
    }
    void TearDown() override {
        api.reset();
        finalize_vemoprint();
        PrintAPI::isErsteSeiteDruck = false;
    }

    Dump request(unsigned klient, int druckModus, bool ersteSeite, const char* fusstext) {
        vemo::util::VEmOBuffer buffer;
        Artefact artefact(Artefact::AUSGABEFORMAT_XML, klient, druckModus, &buffer);
        if (ersteSeite) {
            artefact.getParameter().insert("vemo.print.ersteSeiteDruck", "1");
        }
        if (fusstext != nullptr) {
            artefact.getParameter().insert("vemo.print.hersteller.fusstext", fusstext);
        }
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("tlo2", pageDescription()));
        EXPECT_EQ(0, api->createArtefact(fall, artefact, source, nullptr));
        return readDump(buffer.toString());
    }

    std::unique_ptr<IPrintAPI> api;
    vemo::data::VEmOErklSteuerFall fall;
};

TEST_F(ThroughPrintApi, TLo2DumpsTheCommonExportsAndTheDestinationTemplate) {
    const struct {
        const char* what;
        unsigned klient;
        int druckModus;
        bool signiert;
        bool ersteSeite;
        const char* fusstext;
        const char* vorlage;
        const char* druckmodusText;
        const char* hinweis;
        const char* betriebsmodus;
    } rows[] = {
        {"server, live", Artefact::KLIENT_SERVER, 2, false, false, nullptr, "sonst", "LIVE", " ", "server"},
        {"server, preview, first page", Artefact::KLIENT_SERVER, 1, false, true, nullptr, "sonst", "PREVIEW",
         "*** Entwurf ***", "server"},
        {"client, live, unsigned", Artefact::KLIENT_SOFTWAREHERSTELLER, 2, false, false, "Erstellt mit X", "fuerFA",
         "LIVE", " ", "client"},
        {"client, live, signed", Artefact::KLIENT_SOFTWAREHERSTELLER, 2, true, true, nullptr, "nichtFuerFA", "LIVE",
         " ", "client"},
        {"client, preview", Artefact::KLIENT_SOFTWAREHERSTELLER, 1, false, false, nullptr, "nichtFuerFA", "PREVIEW",
         "*** Entwurf ***", "client"},
        {"client, debug", Artefact::KLIENT_SOFTWAREHERSTELLER, 3, false, true, nullptr, "nichtFuerFA", "DEBUG",
         "*** Debugversion ***", "client"},
        {"client, unknown mode", Artefact::KLIENT_SOFTWAREHERSTELLER, 7, false, false, nullptr, "nichtFuerFA",
         "UNKNOWN", "Unbekannter Druckmodus", "client"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        fall.setSigniert(r.signiert);
        const Dump dump = request(r.klient, r.druckModus, r.ersteSeite, r.fusstext);
        EXPECT_EQ(r.vorlage, dump.vorlage);
        std::map<std::string, std::string> exports;
        for (const auto& v : dump.variables) {
            if (v.first.compare(0, 7, "export.") == 0 || v.first == "datensatz.testmerker") {
                exports.insert(v);
            }
        }
        std::map<std::string, std::string> expected = {
            {"datensatz.testmerker", "0"},
            {"export.steuerfall.istTestfall", "nein"},
            {"export.meta.unterfallart", "TLo2"},
            {"export.meta.programmversion", "Version 3.1.4"},
            {"export.meta.copyright", "(c) Hersteller"},
            {"export.druckmodus", r.druckmodusText},
            {"export.druckmodus.hinweis", r.hinweis},
            {"export.ist_erste_seite_druck", r.ersteSeite ? "1" : "0"},
            {"export.steuerfall.istSigniert", r.signiert ? "ja" : "nein"},
            {"export.vemoprint.betriebsmodus", r.betriebsmodus},
        };
        if (r.fusstext != nullptr) {
            expected["export.meta.fusstext"] = r.fusstext;
        }
        EXPECT_EQ(expected, exports);
    }
}

} // namespace
