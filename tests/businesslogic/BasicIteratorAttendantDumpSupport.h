// Requests through the print API for the business-logic dump tests: the
// component started, one XML dump of a case over an in-memory page
// description, and XPath queries on it through xmllint (one query, or a
// list of queries each expected to give its text).
#pragma once

#include "PrintAPI.h"
#include "PrintInit.h"
#include "doubles/MemoryPageDescFactory.h"
#include "output/support/OutputTestSupport.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace attendanttest {

// The component for one test: started on construction, shut down after.
class StartedComponent {
public:
    StartedComponent() : api(init_vemoprint()) {}
    ~StartedComponent() {
        api.reset();
        finalize_vemoprint();
    }
    StartedComponent(const StartedComponent&) = delete;
    StartedComponent& operator=(const StartedComponent&) = delete;

    // The result code of one XML request (live print, server); dump gets the bytes.
    int dump(const vemo::data::VEmOSteuerFallBase& fall, const std::string& xml, std::string& out) {
        return request(fall, xml, vemo::print::Artefact::AUSGABEFORMAT_XML, out);
    }
    // The same for a PDF request (server).
    int pdf(const vemo::data::VEmOSteuerFallBase& fall, const std::string& xml, std::string& out) {
        return request(fall, xml, vemo::print::Artefact::AUSGABEFORMAT_PDF, out);
    }

    std::unique_ptr<IPrintAPI> api;

private:
    int request(const vemo::data::VEmOSteuerFallBase& fall, const std::string& xml, unsigned format,
                std::string& out) {
        vemo::util::VEmOBuffer buffer;
        vemo::print::Artefact artefact(format, vemo::print::Artefact::KLIENT_SERVER, 2, &buffer);
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("dump", xml));
        const int result = api->createArtefact(fall, artefact, source, nullptr);
        out = buffer.toString();
        return result;
    }
};

// A page description for the XML dump (server): the fixations, an attendant
// of the data walk (none when empty) and the run data, all templates "z".
inline std::string dumpPage(const std::string& fixierungen, const std::string& attendant,
                            const std::string& laufdaten) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><fixierungen>" + fixierungen +
                      "</fixierungen><formatvorlagen><vorlage ID=\"z\"/></formatvorlagen>"
                      "<konfigurationen><konfiguration name=\"d\" typ=\"xml\" klienten=\"server\">"
                      "<komponente name=\"FormatOutputChannel\" klassenname=\"OutputChannelDump\"/>";
    if (!attendant.empty()) {
        xml += "<komponente name=\"FormatTemplateRenderer\" klassenname=\"FormatTemplateRendererIndexed\">"
               "<variable varname=\"benutzeKomponenten\" varstringwert=\"a\"/></komponente>"
               "<komponente name=\"a\" klassenname=\"" + attendant + "\"/>";
    }
    return xml + "</konfiguration></konfigurationen><laufdaten ID=\"w\">" + laufdaten + "</laufdaten></vemoprint>";
}

// The text of an XPath expression over the dump ("" with a line when it fails).
inline std::string xpathOf(const std::string& dump, const std::string& expression) {
    outputtest::ScratchDir dir;
    outputtest::CommandResult result = outputtest::xpath(dir, dump, expression);
    std::string text = result.output;
    if (!text.empty() && text[text.size() - 1] == '\n') {
        text.erase(text.size() - 1);
    }
    return result.exitCode == 0 ? text : "<xpath " + std::to_string(result.exitCode) + ": " + text + ">";
}

struct XPathCheck {
    const char* expression;
    const char* expected; // UTF-8, as xmllint prints it
};

inline void expectXPaths(const std::string& dump, std::initializer_list<XPathCheck> checks) {
    for (const XPathCheck& check : checks) {
        EXPECT_EQ(check.expected, xpathOf(dump, check.expression)) << check.expression;
    }
}

} // namespace attendanttest
