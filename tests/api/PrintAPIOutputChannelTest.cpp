// The output channel of a request writes the artefact's format: the default
// follows the format, and a configured channel that cannot be made or writes
// the other format fails the request before anything is written (610501008);
// a component class without allocator fails the configuring itself (99).
#include "ApiFixture.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace apitest;
using vemo::logger::Level;
using vemo::print::Artefact;

namespace {

const char* const PDF_START = "%PDF-";
const char* const DUMP_START = "<?xml";

// A page description over the case's first field, printing a free text on
// page 1; configuration as given.
std::string withConfiguration(const std::string& konfigurationen) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>"
           "<registrierklasse klassenname=\"XMLHaruDruckTextFrei\" elementname=\"textfrei\"/><formatvorlagen>"
           "<vorlage ID=\"z\"><textfrei inhalt=\"t\" winkel=\"0\" breite=\"40\" xpos=\"20\" ypos=\"20\"/></vorlage>"
           "</formatvorlagen>" +
           konfigurationen +
           "<laufdaten ID=\"w\"><feld ID=\"0100001\" vorlageRef=\"z\" t=\"Text\"/></laufdaten></vemoprint>";
}

// One configuration naming the channel class; typ left out when type is empty.
std::string channelConfiguration(const std::string& type, const std::string& klassenname) {
    const std::string typ = type.empty() ? std::string() : " typ=\"" + type + "\"";
    return "<konfigurationen><konfiguration name=\"k\"" + typ +
           " klienten=\"swhersteller\"><komponente name=\"FormatOutputChannel\" klassenname=\"" + klassenname +
           "\"/></konfiguration></konfigurationen>";
}

struct ChannelCase {
    const char* what;
    std::string pageDescription;
    unsigned ausgabeformat;
    int expected;
    const char* bufferStart; // null: the buffer stays empty
    const char* fatal;       // expected FATAL text, null: none
};

std::vector<ChannelCase> channelCases() {
    const unsigned PDF = Artefact::AUSGABEFORMAT_PDF;
    const unsigned XML = Artefact::AUSGABEFORMAT_XML;
    const char* const CANNOT_BE_MADE =
        "Ausgabekanal FormatOutputChannel der Konfiguration xml@@swhersteller kann nicht erstellt werden - Abbruch";
    return {
        {"pdf without configurations", withConfiguration(""), PDF, 0, PDF_START, nullptr},
        {"xml without configurations", withConfiguration(""), XML, 0, DUMP_START, nullptr},
        {"pdf configured", withConfiguration(channelConfiguration("pdf", "OutputChannelPDF")), PDF, 0, PDF_START,
         nullptr},
        {"xml configured", withConfiguration(channelConfiguration("xml", "OutputChannelDump")), XML, 0, DUMP_START,
         nullptr},
        {"xml configured without channel",
         withConfiguration("<konfigurationen><konfiguration typ=\"xml\" klienten=\"swhersteller\"/></konfigurationen>"),
         XML, 0, DUMP_START, nullptr},
        {"xml, channel without class", withConfiguration(channelConfiguration("xml", "")), XML, 610501008, nullptr,
         CANNOT_BE_MADE},
        {"xml, class that is no component", withConfiguration(channelConfiguration("xml", "XMLHaruDruckText")), XML,
         610501008, nullptr, CANNOT_BE_MADE},
        {"xml, component that is no channel", withConfiguration(channelConfiguration("xml", "FormatFinder")), XML,
         610501008, nullptr, CANNOT_BE_MADE},
        {"xml, PDF channel", withConfiguration(channelConfiguration("xml", "OutputChannelPDF")), XML, 610501008,
         nullptr, "Ausgabekanal schreibt Ausgabeformat \"pdf\", angefordert ist Ausgabeformat \"xml\" - Abbruch"},
        {"pdf, dump channel", withConfiguration(channelConfiguration("pdf", "OutputChannelDump")), PDF, 610501008,
         nullptr, "Ausgabekanal schreibt Ausgabeformat \"xml\", angefordert ist Ausgabeformat \"pdf\" - Abbruch"},
        // A configuration without typ counts as pdf: its dump channel is caught.
        {"no typ, dump channel", withConfiguration(channelConfiguration("", "OutputChannelDump")), PDF, 610501008,
         nullptr, "Ausgabekanal schreibt Ausgabeformat \"xml\", angefordert ist Ausgabeformat \"pdf\" - Abbruch"},
        // A class name without allocator fails the configuring itself: 99.
        {"xml, class without allocator", withConfiguration(channelConfiguration("xml", "GibtEsNicht")), XML, 99,
         nullptr, "AllocatorGibtEsNicht"},
        {"pdf, class without allocator", withConfiguration(channelConfiguration("pdf", "GibtEsNicht")), PDF, 99,
         nullptr, "AllocatorGibtEsNicht"},
        {"xml, another component's class without allocator",
         withConfiguration("<konfigurationen><konfiguration typ=\"xml\" klienten=\"swhersteller\">"
                           "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>"
                           "<komponente name=\"FormatFinder\" klassenname=\"GibtEsNicht\"/>"
                           "</konfiguration></konfigurationen>"),
         XML, 99, nullptr, "AllocatorGibtEsNicht"},
        // A channel that declares no format is not checked.
        {"xml, host's own channel", pageDescription("ApiKanal"), XML, 0, "0100001=Max", nullptr},
    };
}

} // namespace

TEST_F(ApiTest, TheArtefactGetsTheFormatItAskedForOrFailsWith610501008) {
    int index = 0;
    for (const ChannelCase& c : channelCases()) {
        SCOPED_TRACE(c.what);
        capture->sink().clear();
        vemo::util::VEmOBuffer target;
        artefact.setPuffer(&target);
        artefact.setAusgabeformat(c.ausgabeformat);
        EXPECT_EQ(c.expected, request("kanal" + std::to_string(index++), c.pageDescription, nullptr));
        const std::string written = target.toString();
        if (c.bufferStart == nullptr) {
            EXPECT_TRUE(written.empty());
        } else {
            EXPECT_EQ(0u, written.compare(0, std::string(c.bufferStart).size(), c.bufferStart)) << written.substr(0, 20);
        }
        if (c.fatal != nullptr) {
            EXPECT_TRUE(logged(Level::Fatal, c.fatal)) << c.fatal;
        } else {
            EXPECT_FALSE(logged(Level::Fatal, ""));
        }
        artefact.setPuffer(&buffer);
    }
}
