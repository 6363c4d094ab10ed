/*
 * Starts and shuts down the print component and checks what each step leaves behind: the global
 * objectFactory, the classes registered in it, the log lines and the API object returned. The
 * tests call init_vemoprint and finalize_vemoprint themselves, and the fixture shuts down once
 * more after each of them, so no registry passes from one test to the next. The expected class
 * names come from one list that pairs each with a type check. Version texts and constants are
 * checked without a start-up.
 */
#include "PrintAPI.h"
#include "PrintAPIConstants.h"
#include "PrintInit.h"
#include "businesslogic/BusinessLogicClassTable.h"
#include "doubles/MemoryPageDescFactory.h"
#include "businesslogic/PropertyPublisherAttendant.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/attendant/IteratorAttendantDebug.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/finder/expressions/Bedingung_arithmetisch.h"
#include "formatting/finder/expressions/Bedingung_einmaligWahr.h"
#include "formatting/finder/expressions/Bedingung_istGesetzt.h"
#include "formatting/finder/expressions/Bedingung_istWahr.h"
#include "formatting/finder/expressions/Bedingung_variablenWert.h"
#include "formatting/iterator/FormatDataItemSetVEmODataIterator.h"
#include "formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategySet.h"
#include "formatting/templates/indexed/FormatTemplateTreeIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyField.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyIndexed.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategySet.h"
#include "output/dump/AllocatorOutputChannelDump.h"
#include "output/dump/OutputChannelDump.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/XMLHaruDruckFliesstextBox.h"
#include "output/pdf/XMLHaruDruckLinie.h"
#include "output/pdf/XMLHaruDruckPuffer.h"
#include "output/pdf/XMLHaruDruckRechteck.h"
#include "output/pdf/XMLHaruDruckSpalte.h"
#include "output/pdf/XMLHaruDruckSpalteDef.h"
#include "output/pdf/XMLHaruDruckText.h"
#include "output/pdf/XMLHaruDruckTextFrei.h"
#include "output/pdf/XMLHaruDruckTrennlinie.h"
#include "output/pdf/XMLHaruDruckZeile.h"
#include "output/pdf/XMLHaruErstelleDokument.h"
#include "output/pdf/XMLHaruErstellePuffer.h"
#include "output/pdf/XMLHaruLaufdatenbereich.h"
#include "output/pdf/XMLHaruTabellenZeile.h"
#include "util/ObjectFactory.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/logger/Logger.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

using bltest::isA;

// Pairs the name a class is asked for by with a check of the allocated object. The check is a
// std::function on the base pointer, so rows for unrelated classes fit in one vector.
struct Registration {
    const char* className;
    std::function<bool(BaseObject*)> isOfClass;
};

namespace expressions = vemo::print::formatting::finder::expressions;
namespace indexed = vemo::print::formatting::templates::indexed;
namespace pdf = vemo::print::output::pdf;

// Every class start-up registers: the framework's, the business logic's
// (from its tables) and the output channels'. The business-logic rows grow
// with the business logic, up to its 43 names.
std::vector<Registration> registrations() {
    std::vector<Registration> rows = {
        {"Bedingung_istWahr", isA<expressions::Bedingung_istWahr>},
        {"Bedingung_istGesetzt", isA<expressions::Bedingung_istGesetzt>},
        {"Bedingung_arithmetisch", isA<expressions::Bedingung_arithmetisch>},
        {"Bedingung_variablenWert", isA<expressions::Bedingung_variablenWert>},
        {"Bedingung_einmaligWahr", isA<expressions::Bedingung_einmaligWahr>},
        {"FormatFinder", isA<FormatFinder>},
        {"FormatTemplateTreeIndexed", isA<indexed::FormatTemplateTreeIndexed>},
        {"FormatTemplateRendererIndexed", isA<indexed::FormatTemplateRendererIndexed>},
        {"FormatTemplateUpdateStrategyIndexed", isA<indexed::FormatTemplateUpdateStrategyIndexed>},
        {"FormatTemplateUpdateStrategyField", isA<indexed::FormatTemplateUpdateStrategyField>},
        {"FormatTemplateUpdateStrategySet", isA<indexed::FormatTemplateUpdateStrategySet>},
        {"FormatTemplateSelectStrategyField", isA<indexed::FormatTemplateSelectStrategyField>},
        {"FormatTemplateSelectStrategyIndexed", isA<indexed::FormatTemplateSelectStrategyIndexed>},
        {"FormatTemplateSelectStrategySet", isA<indexed::FormatTemplateSelectStrategySet>},
        {"IteratorAttendantDebug", isA<vemo::print::formatting::attendant::IteratorAttendantDebug>},
        {"DataItemSetFactoryVEmOData", isA<DataItemSetFactoryVEmOData>},
        {"FormatDataItemSetVEmODataIterator", isA<FormatDataItemSetVEmODataIterator>},
        {"DataSetServiceVEmODataImpl", isA<DataSetServiceVEmODataImpl>},
    };
    // The table rows are copied in, so a class added to one of these tables is checked here
    // without a change to this function.
    for (const bltest::ClassRow& row : bltest::conditionAndIncomeTaxClasses()) {
        rows.push_back({row.name, row.isA});
    }
    for (const bltest::ClassRow& row : bltest::taxKindClasses()) {
        rows.push_back({row.name, row.isA});
    }
    for (const bltest::ClassRow& row : bltest::printBoxClasses()) {
        rows.push_back({row.name, row.isA});
    }
    rows.push_back({"PropertyPublisherAttendant", isA<vemo::print::businesslogic::PropertyPublisherAttendant>});
    // The order of rows carries no meaning, since each is looked up by name. A channel class added
    // to start-up needs its own row here to be checked.
    const Registration output[] = {
        // output channels
        {"XMLHaruDruckText", isA<pdf::XMLHaruDruckText>},
        {"XMLHaruDruckTextFrei", isA<pdf::XMLHaruDruckTextFrei>},
        {"XMLHaruDruckZeile", isA<pdf::XMLHaruDruckZeile>},
        {"XMLHaruLaufdatenbereich", isA<pdf::XMLHaruLaufdatenbereich>},
        {"XMLHaruErstelleDokument", isA<pdf::XMLHaruErstelleDokument>},
        {"XMLHaruErstellePuffer", isA<pdf::XMLHaruErstellePuffer>},
        {"XMLHaruDruckPuffer", isA<pdf::XMLHaruDruckPuffer>},
        {"XMLHaruDruckLinie", isA<pdf::XMLHaruDruckLinie>},
        {"XMLHaruDruckTrennlinie", isA<pdf::XMLHaruDruckTrennlinie>},
        {"XMLHaruDruckRechteck", isA<pdf::XMLHaruDruckRechteck>},
        {"XMLHaruTabellenZeile", isA<pdf::XMLHaruTabellenZeile>},
        {"XMLHaruDruckSpalte", isA<pdf::XMLHaruDruckSpalte>},
        {"XMLHaruDruckSpalteDef", isA<pdf::XMLHaruDruckSpalteDef>},
        {"XMLHaruDruckFliesstextBox", isA<pdf::XMLHaruDruckFliesstextBox>},
        {"OutputChannelPDF", isA<pdf::OutputChannelPDF>},
        {"OutputChannelDump", isA<vemo::print::output::xml::OutputChannelDump>},
    };
    rows.insert(rows.end(), std::begin(output), std::end(output));
    return rows;
}

class PrintInitTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early. The test's local unique_ptrs are gone by then,
    // so the API object dies before the registry. Tests that already shut down make this a
    // repeated call, which must stay harmless.
    void TearDown() override { finalize_vemoprint(); }
};

} // namespace

TEST_F(PrintInitTest, StartUpRegistersEveryClassEachGivingNewObjects) {
    std::unique_ptr<IPrintAPI> api(init_vemoprint());
    ASSERT_TRUE(api != nullptr);
    // These two must be ASSERTs, because the loop below dereferences objectFactory.
    ASSERT_TRUE(objectFactory != nullptr);
    // The global and the static accessor must name the same registry, since code may reach it
    // either way.
    EXPECT_EQ(objectFactory, PrintAPI::getObjectFactory());
    for (const Registration& r : registrations()) {
        // Puts the class name into every failure message of this round; the checks themselves do
        // not tell which row failed.
        SCOPED_TRACE(r.className);
        BaseIntrusivePtr<BaseObject> first(objectFactory->allocateObjectForClassname(r.className));
        // Allocated while the first object still lives. Were the first released before, its
        // address could be reused and the comparison of pointers would prove nothing.
        BaseIntrusivePtr<BaseObject> second(objectFactory->allocateObjectForClassname(r.className));
        EXPECT_TRUE(r.isOfClass(first.get()));
        EXPECT_TRUE(r.isOfClass(second.get()));
        EXPECT_NE(first.get(), second.get());
        // The smart pointer must be the only owner: a count of 2 would mean that the factory kept
        // a reference or handed one over, and the object would never be freed.
        EXPECT_EQ(1, first->getReferenceCount());
    }
    BaseIntrusivePtr<BaseObject> finder(objectFactory->allocateObjectForClassname("FormatFinder"));
    EXPECT_EQ("**unbekannt**", dynamic_cast<FormatFinder*>(finder.get())->getName());
    // Lookup takes the class name without the prefix that registration carries: what is registered
    // as AllocatorZweiterKanal further down is asked for as ZweiterKanal. The next line shows that
    // case counts too. Both misses throw instead of answering null.
    EXPECT_THROW(objectFactory->allocateObjectForClassname("AllocatorFormatFinder"), std::exception);
    EXPECT_THROW(objectFactory->allocateObjectForClassname("formatfinder"), std::exception);
}

TEST_F(PrintInitTest, StartUpAndShutDownWriteTheirLinesInOrder) {
    // Must stand before the start-up, or its first lines would be missed.
    ScopedLogCapture capture(Level::Info);
    std::unique_ptr<IPrintAPI> api(init_vemoprint());
    // Shut down here and not in TearDown, because the capture has ended by then and the last five
    // lines would be missing.
    finalize_vemoprint();
    EXPECT_EQ(nullptr, objectFactory);
    std::vector<std::string> lines;
    for (const auto& record : capture.sink().records()) {
        if (record.level == Level::Info) {
            // Keeps the message behind the first separator, 3 being the length of " - ". The part
            // cut off begins with the source file's name, as the last check of this test shows.
            lines.push_back(record.line.substr(record.line.find(" - ") + 3));
        }
    }
    // Six lines of start-up, then five of shutdown. The vectors are compared whole, so an extra,
    // missing or swapped Info line fails, and so does a lost blank at the end of the second text.
    const std::vector<std::string> expected = {"Initialisierung der ObjectFactory...",
                                               "Initialisierung der VEmO-Schnittstellen... ",
                                               "Initialisierung der Businesslogik...",
                                               "Initialisierung des PDF-Ausgabekanals...",
                                               "Initialisierung der Print API...",
                                               "Initialisierung beendet!",
                                               "Finalisiere VEmOPrint",
                                               "Finalisierung des PDF-Ausgabekanals",
                                               "Finalisierung des XML-Ausgabekanals",
                                               "Abbau der ObjectFactory",
                                               "Finalisierung von VEmOPrint beendet"};
    EXPECT_EQ(expected, lines);
    // Position 0 means that the very first record starts with the file name and a colon.
    EXPECT_EQ(0u, capture.sink().records().front().line.find("PrintInit.cpp:"));
}

TEST_F(PrintInitTest, SecondStartUpBuildsANewRegistryThatTheFirstApiUses) {
    std::unique_ptr<IPrintAPI> first(init_vemoprint());
    ASSERT_TRUE(first != nullptr);
    // Started again with no shutdown in between, so objectFactory now points to the newer registry
    // while the first API object is still in use.
    std::unique_ptr<IPrintAPI> second(init_vemoprint());
    ASSERT_TRUE(second != nullptr);
    EXPECT_NE(first.get(), second.get());
    // A channel class that only the second registry knows.
    objectFactory->registerAllocator("AllocatorZweiterKanal", new vemo::print::output::xml::AllocatorOutputChannelDump());

    // The configuration asks for the channel class ZweiterKanal, which only the allocator
    // registered above can supply. A first API that still used its own registry could not find it.
    const std::string page = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint><konfigurationen>"
                             "<konfiguration name=\"x\" typ=\"xml\" klienten=\"swhersteller\">"
                             "<komponente name=\"FormatOutputChannel\" klassenname=\"ZweiterKanal\"/>"
                             "</konfiguration></konfigurationen><laufdaten ID=\"wurzel\"/></vemoprint>";
    BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("zweiter", page));
    vemo::data::VEmOErklSteuerFall steuerfall;
    steuerfall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
    steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    // Declared before the artefact, which gets its address, so that it outlives the artefact. The
    // printout is read back from here.
    vemo::util::VEmOBuffer buffer;
    vemo::print::Artefact artefact(vemo::print::Artefact::AUSGABEFORMAT_XML,
                                   vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 2, &buffer);
    EXPECT_EQ(0, first->createArtefact(steuerfall, artefact, source, nullptr));
    // A result of 0 alone would not show that the channel wrote anything; the element in the
    // buffer does.
    EXPECT_NE(std::string::npos, buffer.toString().find("<dynamicOutput>")) << buffer.toString();
}

TEST_F(PrintInitTest, ShutDownBeforeStartUpAndTwiceOnlyLogs) {
    // Brings the component down whatever ran before, so the captured call below is certain to meet
    // a component that is already shut down.
    finalize_vemoprint();
    ScopedLogCapture capture(Level::Debug);
    finalize_vemoprint();
    EXPECT_EQ(nullptr, objectFactory);
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Finalisierung von VEmOPrint beendet"));
    // This line is the reason for capturing at Debug. It shows that the PDF channel's shutdown is
    // entered even with nothing started.
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "ENTER: vemoprint_finalize_output_channel_pdf_utils"));
    EXPECT_FALSE(capture.sink().contains(Level::Fatal, ""));
}

TEST_F(PrintInitTest, FailedStartUpLeavesNoRegistryAndNoApi) {
    ScopedLogCapture capture(Level::Fatal);
    // A good start first, so that a registry exists: the failed start must leave objectFactory
    // null and not the older registry.
    std::unique_ptr<IPrintAPI> before(init_vemoprint());
    const int32_t capacity = PRINTXMLCACHE_MAX_LRU_ENTRIES;
    // A cache capacity of 0 makes the start-up fail, with the reason "size must be > 0" in the
    // log.
    PRINTXMLCACHE_MAX_LRU_ENTRIES = 0;
    IPrintAPI* api = nullptr;
    // The macro catches what is thrown, so the capacity is restored on the next line in either
    // case. Left at 0, it would make later start-ups fail.
    EXPECT_NO_THROW(api = init_vemoprint());
    PRINTXMLCACHE_MAX_LRU_ENTRIES = capacity;
    EXPECT_EQ(nullptr, api);
    EXPECT_EQ(nullptr, objectFactory);
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Initialisierung von VEmOPrint fehlgeschlagen: "));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "size must be > 0"));
    // With the capacity back, the component must start again: the failure may not leave a state
    // that blocks it.
    std::unique_ptr<IPrintAPI> after(init_vemoprint());
    EXPECT_TRUE(after != nullptr);
}

TEST_F(PrintInitTest, VersionTextsAreFourNumbersWithinSixteenBytes) {
    for (auto version : {&getVemoSharedLibProductversion, &getVemoSharedLibFileversion}) {
        // Twice the permitted 16 bytes and filled with 'x', so that writing too far stays inside
        // the array and can be seen.
        char buffer[32];
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(buffer, version(buffer));
        const size_t length = std::strlen(buffer);
        // At most 15 characters, which leaves room for the closing NUL.
        EXPECT_LT(length, 16u);
        EXPECT_TRUE(std::regex_match(std::string(buffer), std::regex("[0-9]+, [0-9]+, [0-9]+, [0-9]+"))) << buffer;
        // The byte behind the NUL must be untouched. For "1, 2, 3, 4" the length is 10, the NUL
        // stands at index 10 and index 11 must still hold 'x'.
        EXPECT_EQ('x', buffer[length + 1]);
        EXPECT_EQ(nullptr, version(nullptr));
    }
}

TEST_F(PrintInitTest, ConstantsHaveTheirValues) {
    // The texts are written out, so that changing a constant shows here.
    EXPECT_EQ("vemoprint.framework.mode", VEMOPRINT_CONTEXT_PRINT_MODE);
    EXPECT_EQ("vemo.betriebsmodus", PrintAPI::INITIAL_MAP_PARAMETER_RUNNING_MODE);
    EXPECT_EQ("vemo.print.hersteller.fusstext", PrintAPI::INITIAL_MAP_PARAMETER_HERSTELLER_FUSSTEXT);
    EXPECT_EQ("vemo.print.ersteSeiteDruck", PrintAPI::INITIAL_MAP_PARAMETER_ERSTE_SEITE_DRUCK);
    const std::string fonts[] = {HARU_WIN32_TRUETYPE_FIXED,          HARU_WIN32_TRUETYPE_FIXED_BOLD,
                                 HARU_WIN32_TRUETYPE_FIXED_ITALIC,   HARU_WIN32_TRUETYPE_FIXED_BOLDITALIC,
                                 HARU_WIN32_TRUETYPE_SANSSERIF,      HARU_WIN32_TRUETYPE_SANSSERIF_BOLD,
                                 HARU_WIN32_TRUETYPE_SANSSERIF_ITALIC, HARU_WIN32_TRUETYPE_SANSSERIF_BOLDITALIC,
                                 HARU_WIN32_TRUETYPE_SERIF,          HARU_WIN32_TRUETYPE_SERIF_BOLD,
                                 HARU_WIN32_TRUETYPE_SERIF_ITALIC,   HARU_WIN32_TRUETYPE_SERIF_BOLDITALIC};
    // Runs parallel to the array above: three families, each plain, bold, italic and bold italic.
    // Index 5 is the bold sans serif, arialbd.ttf.
    const std::string expected[] = {"cour.ttf",  "courbd.ttf",  "couri.ttf",  "courbi.ttf",
                                    "arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf",
                                    "times.ttf", "timesbd.ttf", "timesi.ttf", "timesbi.ttf"};
    // Three families by four styles; both arrays must keep this length.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(expected[i], fonts[i]);
    }
}
