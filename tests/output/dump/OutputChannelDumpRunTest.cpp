/*
 * Runs the engine from page description to XML dump and reads the result back with xmllint. The
 * fixture contains two markers, one for the CSV file with the field data and one for extra
 * variable elements, and a case fills both before the run. The dump must be well-formed, answer
 * the case's XPath queries with the expected values, and leave no field value in the captured log.
 */
#include "doubles/EngineObjectFactoryScope.h"
#include "output/support/EngineRun.h"
#include "output/support/OutputTestSupport.h"

#include "output/dump/OutputChannelDumpInit.h"
#include "support/LogLineSupport.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;

namespace {

std::string pageDescription(const std::string& csv, const std::string& dumpVariables) {
    std::string xml = enginedoubles::MemoryPageDescFactory::readFixture("pagedesc/output/dumplauf.xml");
    const std::string csvMarker = "@DUMP_CSV@";
    // The marker has to exist in the fixture: without it find() gives npos and replace() throws
    // std::out_of_range.
    xml.replace(xml.find(csvMarker), csvMarker.size(), csv);
    const std::string marker = "@DUMP_VARIABLEN@";
    xml.replace(xml.find(marker), marker.size(), dumpVariables);
    return xml;
}

struct XPathCheck {
    const char* expression;
    const char* expected;
};

} // namespace

// Real runs: the engine assembled from a page description writes the dump of
// the fixations and of the CSV-backed fields; xmllint reads it back.
TEST(OutputChannelDumpRun, DumpsOfRealRunsAreWellFormedAndHoldTheData) {
    struct Case {
        const char* name;
        const char* csv;
        const char* variables;
        std::vector<XPathCheck> checks;
    };
    // The first case leaves the dump unrestricted. The second lists one public variable and drops
    // fixations and containers, so three complex nodes stand directly under dynamicOutput with one
    // variable each. The third names elements after values: "Zeile_1" becomes an element, while "2
    // kein Name" starts with a digit and contains blanks, so its node stays a complexNode.
    const std::vector<Case> cases = {
        {"alles", "dumpfelder.csv", "",
         {{"count(/xmldump/staticOutput/container/fixation/node/vorlage[@ref='kopf'])", "1"},
          {"string(//fixation//variable[@name='abschnitt'])", "Kopf"},
          {"string(//fixation//variable[@name='titel'])", "Umsatzsteuer & Co <2023>"},
          {"count(/xmldump/dynamicOutput/container/complexNode)", "3"},
          {"string(//complexNode[1]//variable[@name='wert'])", "Max & Moritz"},
          {"string(//complexNode[2]//variable[@name='wert'])", "<b>fett</b>"},
          {"string(//complexNode[3]//variable[@name='wert'])", "12,50 \342\202\254"}}},
        {"oeffentlich", "dumpfelder.csv",
         "<variable varname=\"public.variables.list\" varstringwert=\"wert\"/>"
         "<variable varname=\"disableDumpElements\" varstringwert=\"fixations,containerBegin\"/>",
         {{"count(//fixation)", "0"},
          {"count(/xmldump/dynamicOutput/complexNode)", "3"},
          {"count(//variable)", "3"},
          {"count(//variable[@name!='wert'])", "0"}}},
        {"elemente", "dumpnamen.csv",
         "<variable varname=\"variablesAsOpeningTagnames\" varstringwert=\"wert,abschnitt\"/>",
         {{"count(/xmldump/staticOutput/container/Kopf/node)", "1"},
          {"count(/xmldump/dynamicOutput/container/Zeile_1/node)", "1"},
          {"count(/xmldump/dynamicOutput/container/\303\244nderung.2/node)", "1"},
          {"string(/xmldump/dynamicOutput/container/complexNode//variable[@name='wert'])", "2 kein Name"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginedoubles::EngineObjectFactoryScope factoryScope;
        vemo::print::output::xml::output_channel_dump_init();
        // Captures from Info upwards, so debug lines are not part of the check below.
        vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Info);
        EngineRunResult run = runEngine(c.name, pageDescription(c.csv, c.variables), "xml", "server");
        ASSERT_EQ(5, run.status);
        // No field value reaches a line above debug level.
        for (const char* wert : {"Moritz", "fett", "12,50", "Zeile_1", "nderung.2", "kein Name"}) {
            EXPECT_EQ(0u, vemo::test::countWithText(capture.sink(), wert)) << wert;
        }
        ScratchDir dir;
        CommandResult lint = xmllintCheck(dir, run.output);
        ASSERT_EQ(0, lint.exitCode) << lint.output << run.output;
        for (const XPathCheck& check : c.checks) {
            CommandResult value = xpath(dir, run.output, check.expression);
            // The expected texts are plain UTF-8, since string() yields the value with its
            // entities resolved: "&" and not "&amp;", and three bytes for the euro sign. The added
            // line break is the one that ends the tool's answer.
            EXPECT_EQ(std::string(check.expected) + "\n", value.output) << check.expression << "\n" << run.output;
        }
    }
}
