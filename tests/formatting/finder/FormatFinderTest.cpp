/*
 * Tests how FormatFinder turns the template section of a page description into lookups by id or by
 * formatable object. Each test parses a small XML text, passes the root to a finder with its
 * parameters, and calls getFormat with an engine state whose variables the conditions may read.
 * Conditions are created by class name through the global object factory, so the fixture registers
 * test classes there and gathers their calls in a Recorder. Later tests cover faulty descriptions,
 * the appendix whose children are added to other templates, and the registration of the engine
 * classes.
 */
#include "formatting/finder/FinderTestSupport.h"

#include "description/xml/XDConfig.h"
#include "description/xml/XDFeld.h"
#include "description/xml/XDFormatVorlagen.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDVorlage.h"
#include "formatting/FormatEngineRegistration.h"
#include "formatting/attendant/IteratorAttendantDebug.h"
#include "formatting/finder/FormatFinder.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/SimplyTypedMap.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

using namespace findertest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::formatting::finder::FormatConditionalAssignmentPredicate;

namespace {

// Condition whose result is its parameter "ergebnis" ("ja": true); records
// every evaluation by its parameter "name".
struct Recorder {
    // Names in the order of evaluation, which lets a test prove both which conditions ran and
    // where the search stopped.
    std::vector<std::string> evaluated;
    // Runs parallel to evaluated: the entry at an index belongs to the evaluation of the same
    // index.
    std::vector<params_t> parameters;
    // Stays true once a single evaluation has received a map.
    bool nonNullMap = false;
};
// The factory creates conditions without arguments, so they can reach the running test's record
// only through this pointer. It is null outside FormatFinderTest, and evaluate checks for that.
Recorder* recorder = nullptr;

class TestBedingung : public FormatConditionalAssignmentPredicate {
public:
    // Records the call before the result is known, so conditions that turn out false are listed
    // too. Only the exact text "ja" gives true.
    bool evaluate(FormatState*, std::map<std::string, std::string>* map) override {
        std::string name;
        std::string result;
        getParameter("name", name);
        getParameter("ergebnis", result);
        if (recorder != nullptr) {
            recorder->evaluated.push_back(name);
            recorder->parameters.push_back(parameters);
            recorder->nonNullMap = recorder->nonNullMap || map != nullptr;
        }
        return result == "ja";
    }
};
// The factory finds an allocator by its prefix plus the class name: auswerten="TestBedingung"
// leads to "AllocatorTestBedingung". The name given at registration must follow this pattern.
class AllocatorTestBedingung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new TestBedingung(); }
};
// Can be created by the factory but is no predicate, which separates a wrong class from an unknown
// one.
class KeineBedingung : public BaseObject {};
class AllocatorKeineBedingung : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new KeineBedingung(); }
};

// Member order matters. The factory is declared first, so it is installed before the state is
// built and, as members are destroyed in reverse, removed only after the parser and the state are
// gone.
class FormatFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &record;
        // Registers the engine's own classes as well, since the appendix document uses the real
        // Bedingung_istGesetzt beside the test classes.
        vemoprint_formatting_init(factory.get());
        factory.get()->registerAllocator("AllocatorTestBedingung", new AllocatorTestBedingung());
        factory.get()->registerAllocator("AllocatorKeineBedingung", new AllocatorKeineBedingung());
    }
    // The record ends with the fixture, so the global pointer must not outlast it.
    void TearDown() override { recorder = nullptr; }

    // Returns a bare pointer that comes from the member parser, and each call replaces that
    // parser. Use only the root of the latest call, and drop finders built on an earlier one
    // first.
    XDConfig* parse(const std::string& body) {
        parser = new XDParser();
        parser->parseString("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>" + body + "</vemoprint>",
                            "ISO-8859-15");
        return parser->getConfigurationRoot();
    }
    BaseIntrusivePtr<FormatFinder> makeFinder(XDConfig* root, const params_t& parameters = params_t()) {
        BaseIntrusivePtr<FormatFinder> finder(new FormatFinder());
        BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
        for (const auto& p : parameters) {
            map->setStringVariable(p.first, p.second);
        }
        // Parameters have to be set before init, because init already reads them, as
        // NonStringParameterLeavesInit shows.
        finder->setParameters(map);
        finder->init(root);
        return finder;
    }
    // Turns null into a readable text, so a failed lookup shows up as a failed comparison instead
    // of a crash.
    static std::string idOf(XDVorlage* format) { return format != nullptr ? format->getId() : std::string("<null>"); }

    ScopedObjectFactory factory;
    Recorder record;
    BaseIntrusivePtr<XDParser> parser;
    EngineState state;
};

// The arguments are put into the XML unescaped, so they must not contain quotes, ampersands or
// angle brackets.
std::string alternative(const std::string& name, const std::string& result, const std::string& formatId) {
    return "<alternative><bedingung auswerten=\"TestBedingung\" name=\"" + name + "\" ergebnis=\"" + result +
           "\"/><vorlage ID=\"" + formatId + "\"/></alternative>";
}

// "eins" fails, "zwei" holds and yields w2. "drei" would hold as well, so its absence from the
// record shows that the search ends at the first match.
TEST_F(FormatFinderTest, FirstTrueAlternativeWinsAndLaterOnesAreNotEvaluated) {
    XDConfig* root = parse("<formatvorlagen><bedingtevorlage ID=\"wahl\"><alternativen>" +
                           alternative("eins", "nein", "w1") + alternative("zwei", "ja", "w2") +
                           alternative("drei", "ja", "w3") + "</alternativen></bedingtevorlage></formatvorlagen>");
    auto finder = makeFinder(root);
    EXPECT_EQ("w2", idOf(finder->getFormat(state.get(), "wahl")));
    EXPECT_EQ((std::vector<std::string>{"eins", "zwei"}), record.evaluated);
    EXPECT_FALSE(record.nonNullMap);
    // Each condition gets every attribute of its element, "auswerten" included.
    EXPECT_EQ((params_t{{"auswerten", "TestBedingung"}, {"name", "eins"}, {"ergebnis", "nein"}}),
              record.parameters.front());
}

// A known id without a matching condition gives null and no error line, unlike an unknown id,
// which is logged as an error.
TEST_F(FormatFinderTest, NoConditionHoldsYieldsNullSilently) {
    XDConfig* root =
        parse("<formatvorlagen><bedingtevorlage ID=\"wahl\"><alternativen>" + alternative("eins", "nein", "w1") +
              alternative("zwei", "nein", "w2") + "</alternativen></bedingtevorlage></formatvorlagen>");
    auto finder = makeFinder(root);
    ScopedLogCapture capture(Level::Debug);
    EXPECT_EQ(nullptr, finder->getFormat(state.get(), "wahl"));
    EXPECT_EQ(0u, countLines(capture.sink(), Level::Error));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Ermittlung des Formats mit id=wahl"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Debug, "Passende Vorlageevaluierungsklasse gefunden. Evaluiere..."));
}

TEST_F(FormatFinderTest, TemplatesById) {
    XDConfig* root = parse("<formatvorlagen>"
                           "<vorlage ID=\"a\"><variable varname=\"v\" varstringwert=\"erste\"/></vorlage>"
                           "<vorlage><variable varname=\"ohne\" varstringwert=\"id\"/></vorlage>"
                           "<vorlage ID=\"a\"/><vorlage ID=\"b\"/>"
                           "</formatvorlagen>");
    auto finder = makeFinder(root);
    // The later template of an id wins.
    XDVorlage* a = finder->getFormat(state.get(), "a");
    ASSERT_NE(nullptr, a);
    // The first template "a" has one child and the second has none, so the empty list tells which
    // of the two was kept.
    EXPECT_TRUE(a->getChildren().empty());
    EXPECT_EQ("b", idOf(finder->getFormat(state.get(), "b")));

    std::string tag = "feld";
    XDFeld ohneVorlage(tag);
    XDFeld mitVorlage(tag);
    mitVorlage.setParameters({{"vorlageRef", "b"}});
    // The cast selects the overload for formatable objects. A field without vorlageRef gets the
    // template that has no ID, recognisable by its single variable; a field with vorlageRef is
    // looked up by that id.
    XDVorlage* unnamed = finder->getFormat(state.get(), static_cast<XDFormatable*>(&ohneVorlage));
    ASSERT_NE(nullptr, unnamed);
    EXPECT_EQ(1u, unnamed->getChildren().size());
    EXPECT_EQ("b", idOf(finder->getFormat(state.get(), static_cast<XDFormatable*>(&mitVorlage))));

    ScopedLogCapture capture(Level::Debug);
    EXPECT_EQ(nullptr, finder->getFormat(state.get(), "zz"));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, "Kein Format fuer id=zz gefunden"));
}

// Two different situations with different messages: the section is absent, or it is present but
// empty. In the first the finder can still be used after init and answers a lookup with null and
// an error line.
TEST_F(FormatFinderTest, MissingSectionsAreLogged) {
    {
        ScopedLogCapture capture(Level::Debug);
        auto finder = makeFinder(parse("<fixierungen/>"), {{"anzuhaengendeFormatVorlage", "x"}});
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                            "Konfigurationen der Vorlagen fehlen in der Seitenbeschreibung - werden ignoriert"));
        EXPECT_EQ(nullptr, finder->getFormat(state.get(), "a"));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error, "Kein Format fuer id=a gefunden"));
    }
    {
        ScopedLogCapture capture(Level::Debug);
        makeFinder(parse("<formatvorlagen/>"));
        EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                            "Unable to find any formatting information. Please check section \"<formatvorlagen...>\""));
    }
}

// A faulty alternative costs only itself: init logs it and goes on, so "eins" and "zwei" behind it
// still work. The first faulty one would evaluate to true, so its absence from the record shows
// that it was dropped and not merely passed over.
TEST_F(FormatFinderTest, FaultyAlternativesAreSkipped) {
    ScopedLogCapture capture(Level::Debug);
    XDConfig* root = parse("<formatvorlagen>"
                           "<vorlage ID=\"leer\"/>"
                           "<bedingtevorlage ID=\"leer\"/>"
                           "<bedingtevorlage ID=\"wahl\"><alternativen>"
                           "<alternative><bedingung auswerten=\"TestBedingung\" ergebnis=\"ja\"/>"
                           "<bedingtevorlage ID=\"verschachtelt\"/></alternative>"
                           "<alternative><vorlage ID=\"ohneBedingung\"/></alternative>"
                           "<alternative><bedingung auswerten=\"Unbekannt\"/><vorlage ID=\"u\"/></alternative>"
                           "<alternative><bedingung name=\"ohneKlasse\"/><vorlage ID=\"o\"/></alternative>"
                           "<alternative><bedingung auswerten=\"KeineBedingung\"/><vorlage ID=\"k\"/></alternative>" +
                           alternative("eins", "nein", "w1") + alternative("zwei", "ja", "w2") +
                           "</alternativen></bedingtevorlage>"
                           "</formatvorlagen>");
    auto finder = makeFinder(root);
    const std::string incomplete =
        "incomplete conditional format specification: condition and/or format specification is missing. Please "
        "check pager description section beginning with <alternative>";
    // Two alternatives are incomplete: one has a nested bedingtevorlage where a vorlage is needed,
    // the other has no condition.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, incomplete));
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "unable to create predicate class for <bedingung auswertung=\"Unbekannt\", Ausnahme: "));
    // The exception text of the factory is carried into the log, where it names the allocator that
    // was looked for.
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Unable to find allocator for class: AllocatorUnbekannt"));
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "unable to create predicate class for <bedingung auswertung=\"\", Ausnahme: "));
    // No exception is raised here, because the object can be created and only its type is wrong;
    // the message therefore ends without the "Ausnahme" part.
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error,
                        "unable to create predicate class for <bedingung auswertung=\"KeineBedingung\""));
    EXPECT_TRUE(hasLine(capture.sink(), Level::Error, "Got empty alternative block for bedingtevorlage with id=leer"));

    EXPECT_EQ("w2", idOf(finder->getFormat(state.get(), "wahl")));
    EXPECT_EQ((std::vector<std::string>{"eins", "zwei"}), record.evaluated);
    // A template without evaluation still hides the earlier one of its id, silently.
    capture.sink().clear();
    // The plain template "leer" came first and the conditional one of the same id replaced it, so
    // there is no way back to the plain one. The fault was reported during init, and the lookup
    // itself adds no error.
    EXPECT_EQ(nullptr, finder->getFormat(state.get(), "leer"));
    EXPECT_EQ(0u, countLines(capture.sink(), Level::Error));
}

// The tree is put together by hand so that the tag "bedingtevorlage" sits on an XDVorlage object,
// a mismatch between tag and class that init must refuse.
TEST_F(FormatFinderTest, ConditionalTemplateOfAnotherClassThrows) {
    std::string rootTag = "vemoprint";
    std::string sectionTag = "formatvorlagen";
    std::string templateTag = "bedingtevorlage";
    boost::shared_ptr<XDConfig> root(new XDConfig(rootTag));
    boost::shared_ptr<XMLConfigObject> section(new XDFormatVorlagen(sectionTag));
    boost::shared_ptr<XMLConfigObject> fake(new XDVorlage(templateTag));
    // An arbitrary number that has to reappear in the exception text.
    fake->setTagId(17);
    root->addChild(section);
    section->addChild(fake);
    FormatFinder finder;
    // Written as try and catch because the message is checked too; FAIL covers the case that init
    // returns normally.
    try {
        finder.init(root.get());
        FAIL() << "no exception";
    } catch (IllegalStateException& e) {
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find("Expected an instance of XDBedingteVorlage * for tagwith id=17"));
    }
}

// The wrong type is noticed by init and not by setParameters, and the exception is passed on to
// the caller.
TEST_F(FormatFinderTest, NonStringParameterLeavesInit) {
    XDConfig* root = parse("<formatvorlagen><vorlage ID=\"a\"/></formatvorlagen>");
    BaseIntrusivePtr<FormatFinder> finder(new FormatFinder());
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setIntVariable("anzuhaengendeFormatVorlage", 1);
    finder->setParameters(map);
    EXPECT_THROW(finder->init(root), IllegalArgumentException);
}

// The appendix tests add up the children defined here: "seite" has 1, "leer" has 0, "anhang" has
// 2, and the conditional appendix yields 1 once the variable mitAnhang is set. A changed child
// count changes the expected sums.
const char* const APPENDIX_DOCUMENT = "<formatvorlagen>"
                                      "<vorlage ID=\"seite\"><variable varname=\"s\" varstringwert=\"1\"/></vorlage>"
                                      "<vorlage ID=\"leer\"/>"
                                      "<vorlage ID=\"anhang\"><variable varname=\"a1\" varstringwert=\"1\"/>"
                                      "<variable varname=\"a2\" varstringwert=\"2\"/></vorlage>"
                                      "<bedingtevorlage ID=\"bedingterAnhang\"><alternativen><alternative>"
                                      "<bedingung auswerten=\"Bedingung_istGesetzt\" varname=\"mitAnhang\"/>"
                                      "<vorlage><variable varname=\"b\" varstringwert=\"1\"/></vorlage>"
                                      "</alternative></alternativen></bedingtevorlage>"
                                      "</formatvorlagen>";

// "seite" grows from 1 to 1 + 2 = 3 children when first requested and must stay at 3 afterwards.
// The append changes the parsed document itself, so it has to be remembered beyond the life of a
// single finder.
TEST_F(FormatFinderTest, AppendixIsAddedOncePerDocument) {
    XDConfig* root = parse(APPENDIX_DOCUMENT);
    const params_t parameters{{"anzuhaengendeFormatVorlage", "anhang"}};
    {
        auto finder = makeFinder(root, parameters);
        XDVorlage* seite = finder->getFormat(state.get(), "seite");
        ASSERT_NE(nullptr, seite);
        EXPECT_EQ(3u, seite->getChildren().size());
        EXPECT_EQ(3u, finder->getFormat(state.get(), "seite")->getChildren().size());
        // Empty templates and the appendix itself stay as they are.
        EXPECT_EQ(0u, finder->getFormat(state.get(), "leer")->getChildren().size());
        EXPECT_EQ(2u, finder->getFormat(state.get(), "anhang")->getChildren().size());
    }
    // The next request over the same cached document: no second appendix.
    EngineState nextRun;
    // A new finder and a new state over the same root. If the memory of the append were held in
    // the finder, "seite" would now grow to 5.
    auto finder = makeFinder(root, parameters);
    EXPECT_EQ(3u, finder->getFormat(nextRun.get(), "seite")->getChildren().size());
    // The appended children are the appendix's own objects.
    XDVorlage* anhang = finder->getFormat(nextRun.get(), "anhang");
    // Compares the child objects themselves: they are shared, not copied, so a change to a child
    // of the appendix shows in every template that received it.
    EXPECT_EQ(anhang->getChildren().back(), finder->getFormat(nextRun.get(), "seite")->getChildren().back());
}

// With anhangBeiLeererVorlage set to "ja" the empty template receives the appendix as well, 0 + 2
// = 2, and only once. The appendix is still not added to itself, which would give 4.
TEST_F(FormatFinderTest, AppendixForEmptyTemplates) {
    XDConfig* root = parse(APPENDIX_DOCUMENT);
    auto finder = makeFinder(root, {{"anzuhaengendeFormatVorlage", "anhang"}, {"anhangBeiLeererVorlage", "ja"}});
    EXPECT_EQ(2u, finder->getFormat(state.get(), "leer")->getChildren().size());
    EXPECT_EQ(2u, finder->getFormat(state.get(), "leer")->getChildren().size());
    EXPECT_EQ(2u, finder->getFormat(state.get(), "anhang")->getChildren().size());
}

// A missing appendix does not spoil the lookup: "seite" is returned with its own single child.
// Nothing is marked as done, so each of the two requests logs the error again.
TEST_F(FormatFinderTest, MissingAppendixIsLoggedPerRequest) {
    XDConfig* root = parse(APPENDIX_DOCUMENT);
    auto finder = makeFinder(root, {{"anzuhaengendeFormatVorlage", "fehlt"}});
    ScopedLogCapture capture(Level::Debug);
    EXPECT_EQ(1u, finder->getFormat(state.get(), "seite")->getChildren().size());
    EXPECT_EQ(1u, finder->getFormat(state.get(), "seite")->getChildren().size());
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Kein Format fuer id=fehlt gefunden"));
}

// At the first request the condition is false, so nothing is appended, and the template is not
// marked as done either. Once mitAnhang is set, the next request appends one child, 1 + 1 = 2, and
// the third leaves it at 2.
TEST_F(FormatFinderTest, ConditionalAppendixIsEvaluatedAtEachAppend) {
    XDConfig* root = parse(APPENDIX_DOCUMENT);
    auto finder = makeFinder(root, {{"anzuhaengendeFormatVorlage", "bedingterAnhang"}});
    EXPECT_EQ(1u, finder->getFormat(state.get(), "seite")->getChildren().size());
    state.current()->variables->setStringVariable("mitAnhang", "1");
    EXPECT_EQ(2u, finder->getFormat(state.get(), "seite")->getChildren().size());
    EXPECT_EQ(2u, finder->getFormat(state.get(), "seite")->getChildren().size());
}

// Creates each class by the name a page description would use and checks its type with
// dynamic_cast, since the factory returns only the base type. A class missing from the
// registration fails here under its own name.
TEST(FormatEngineRegistration, RegistersTheEngineClasses) {
    ScopedObjectFactory factory;
    vemoprint_formatting_init(factory.get());
    for (const char* name : {"Bedingung_istWahr", "Bedingung_istGesetzt", "Bedingung_arithmetisch",
                             "Bedingung_variablenWert", "Bedingung_einmaligWahr"}) {
        BaseIntrusivePtr<BaseObject> object(factory.get()->allocateObjectForClassname(name));
        EXPECT_NE(nullptr, dynamic_cast<FormatConditionalAssignmentPredicate*>(object.get())) << name;
    }
    BaseIntrusivePtr<BaseObject> finder(factory.get()->allocateObjectForClassname("FormatFinder"));
    ASSERT_NE(nullptr, dynamic_cast<FormatFinder*>(finder.get()));
    // The placeholder name of a finder that has been given neither parameters nor a document.
    EXPECT_EQ("**unbekannt**", dynamic_cast<FormatFinder*>(finder.get())->getName());
    BaseIntrusivePtr<BaseObject> attendant(factory.get()->allocateObjectForClassname("IteratorAttendantDebug"));
    EXPECT_NE(nullptr, dynamic_cast<vemo::print::formatting::attendant::IteratorAttendantDebug*>(attendant.get()));
}

} // namespace
