/*
 * Checks how XDVariableInterpreter turns an element and its children into a map of variables. A
 * test parses a short body through the fixture, calls the interpreter on the first element and
 * compares the resulting map as plain name and value pairs. The cases cover precedence between
 * writers, incomplete declarations, substitution through a lookup, tag ids that do not fit the
 * class, and variables grouped by index. Where a declaration is skipped, the log line is checked
 * as well, so the capture has to be set up before the interpreter runs.
 */
#include "description/xml/interpreter/XDVariableInterpreter.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDVariable.h"
#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Parses <vemoprint>body</vemoprint> and offers its first element.
class InterpreterTest : public ::testing::Test {
protected:
    // The element belongs to the tree of the fixture's parser. A further call parses anew and
    // replaces that tree, so an element from an earlier call must not be used after it.
    XDBase* firstElement(const std::string& body) {
        parser.parseString("<vemoprint>" + body + "</vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
        // The body must hold at least one element, because front() on an empty list is undefined.
        XDBase* element = dynamic_cast<XDBase*>(parser.getRoot()->getChildren().front().get());
        EXPECT_NE(nullptr, element);
        return element;
    }

    // All entries as name -> string value.
    static std::map<std::string, std::string> entries(SimplyTypedMap* raw) {
        // Takes over a map that arrives with reference count zero and frees it on return, so the
        // raw pointer must not be used afterwards.
        return entriesOf(BaseIntrusivePtr<SimplyTypedMap>(raw));
    }

    // For maps the caller still holds; the reference leaves ownership with the caller.
    static std::map<std::string, std::string> entriesOf(const BaseIntrusivePtr<SimplyTypedMap>& map) {
        std::map<std::string, std::string> out;
        EntryMap::entry_map_ptr_t table = map->getEntryMap();
        for (EntryMap::entry_map_t::const_iterator it = table->begin(); it != table->end(); ++it) {
            std::string value;
            // A key whose value cannot be read as a string fails the test under its own name.
            EXPECT_TRUE(map->getStringVariable(it->first, value)) << it->first;
            out[it->first] = value;
        }
        return out;
    }

    // Knows x with the value "1" and nothing else, so ${x} can be resolved while ${y} cannot.
    static BaseIntrusivePtr<StringFormatMap> lookupWithX() {
        BaseIntrusivePtr<SimplyTypedMap> values(new SimplyTypedMap());
        values->setStringVariable("x", "1");
        return BaseIntrusivePtr<StringFormatMap>(new SimplyTypedMapAsStringFormatMap(values));
    }

    // Names the type of the expected brace lists. Where they stand in EXPECT_EQ they need an extra
    // pair of parentheses, or their commas would split the macro arguments.
    typedef std::map<std::string, std::string> values_t;

    XDParser parser;
    XDVariableInterpreter interpreter;
};

// getVariables returns a map that nobody holds yet, so the caller must put it into a
// BaseIntrusivePtr. The count is read first because entries() frees the map.
TEST_F(InterpreterTest, NewMapIsHandedOverWithCountZero) {
    SimplyTypedMap* map = interpreter.getVariables(firstElement("<block/>"), false, false);
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(0, map->getReferenceCount());
    EXPECT_TRUE(entries(map).empty());
}

// <variable> and <textvariable> write into the same names, so document order alone decides: "neu"
// replaces "alt". An empty varstringwert is stored, whereas a missing one drops the variable, as
// the test of incomplete declarations shows.
TEST_F(InterpreterTest, LaterChildWinsAndEmptyValueIsAValue) {
    XDBase* element = firstElement("<block>"
                                   "<variable varname=\"c\" varstringwert=\"alt\"/>"
                                   "<textvariable varname=\"c\">neu</textvariable>"
                                   "<variable varname=\"leer\" varstringwert=\"\"/>"
                                   "</block>");
    EXPECT_EQ((values_t{{"c", "neu"}, {"leer", ""}}), entries(interpreter.getVariables(element, false, false)));
}

// Three writers compete. For a, the element's own text "selbst" beats the child's "kind"; for b,
// the attribute "attr" beats the child. With the second argument true, attributes become entries
// themselves, which is why varname appears in the result.
TEST_F(InterpreterTest, OrderOfWritersWithAttributes) {
    XDBase* element = firstElement("<textvariable varname=\"a\" b=\"attr\">selbst"
                                   "<variable varname=\"a\" varstringwert=\"kind\"/>"
                                   "<variable varname=\"b\" varstringwert=\"kind\"/>"
                                   "</textvariable>");
    // The element itself over its children, attributes over all variables.
    EXPECT_EQ((values_t{{"a", "selbst"}, {"b", "attr"}, {"varname", "a"}}),
              entries(interpreter.getVariables(element, true, false)));
}

// Each child is faulty in its own way or is no variable element, and none may stop the others or
// leave an entry. The heading adds no u here, although it defines that variable when it is
// interpreted itself.
TEST_F(InterpreterTest, IncompleteDeclarationsAreLoggedAndSkipped) {
    ScopedLogCapture capture(Level::Debug);
    XDBase* element = firstElement("<block>"
                                   "<variable varname=\"ohnewert\"/>"
                                   "<variable varstringwert=\"ohnename\"/>"
                                   "<textvariable varname=\"ohnetext\"/>"
                                   "<ueberschrift varname=\"u\">Kopf</ueberschrift>"
                                   "<feld/>"
                                   "</block>");
    // The third argument decides whether an element that is no variable is reported; false asks
    // for the report.
    EXPECT_TRUE(entries(interpreter.getVariables(element, false, false)).empty());
    const vemo::logger::MemoryLogSink& sink = capture.sink();
    EXPECT_TRUE(sink.contains(
        Level::Error, "Unvollstaendige Variablenangabe in Seitenbeschreibung. Wert fehlt fuer Varname=\"ohnewert\""));
    EXPECT_TRUE(sink.contains(
        Level::Error, "Unvollstaendige Variablenangabe in Seitenbeschreibung. Wert fehlt fuer Varname=\"ohnetext\""));
    EXPECT_EQ(1u, sink.count(Level::Error,
                             "Unvollstaendige Variablenangabe in Seitenbeschreibung. Variablenname nicht gesetzt!"));
    EXPECT_EQ(1u, sink.count(Level::Error, "Nicht-Variablenelement innerhalb eines Variablenblocks - wird ignoriert"));

    // Without clearing, the line from the first call would still be there and the last check would
    // fail.
    capture.sink().clear();
    EXPECT_TRUE(entries(interpreter.getVariables(element, false, true)).empty());
    EXPECT_FALSE(capture.sink().contains(Level::Error, "Nicht-Variablenelement"));
}

TEST_F(InterpreterTest, ElementItselfIsAVariable) {
    // A heading defines its variable when interpreted itself; a variable element
    // without varname is stored under the empty name.
    EXPECT_EQ((values_t{{"u", "Kopf"}}),
              entries(interpreter.getVariables(firstElement("<ueberschrift varname=\"u\">Kopf</ueberschrift>"), false,
                                               false)));
    XDParser other;
    other.parseString("<vemoprint><variable varstringwert=\"w\"/></vemoprint>", VEMOPRINT_XML_ENCODING_DEFAULT);
    XDBase* variable = dynamic_cast<XDBase*>(other.getRoot()->getChildren().front().get());
    // As a child, a variable without a name is logged and skipped; as the interpreted element
    // itself it is kept.
    EXPECT_EQ((values_t{{"", "w"}}), entries(interpreter.getVariables(variable, false, false)));
}

// Substitution applies to variable values but not to attributes, so attr keeps "${x}" even with
// the lookup. A value that cannot be resolved stays as written instead of being dropped: "a${y}b"
// remains, while "a${x}b" becomes "a1b".
TEST_F(InterpreterTest, SubstitutionThroughTheLookup) {
    ScopedLogCapture capture(Level::Debug);
    XDBase* element = firstElement("<block attr=\"${x}\">"
                                   "<variable varname=\"gut\" varstringwert=\"a${x}b\"/>"
                                   "<variable varname=\"fehlt\" varstringwert=\"a${y}b\"/>"
                                   "<textvariable varname=\"textfehlt\">${y}</textvariable>"
                                   "</block>");
    BaseIntrusivePtr<StringFormatMap> lookup = lookupWithX();
    EXPECT_EQ((values_t{{"attr", "${x}"}, {"fehlt", "a${y}b"}, {"gut", "a1b"}, {"textfehlt", "${y}"}}),
              entries(interpreter.getVariablesWithSubstitutation(element, lookup, true)));
    // The same failure is logged at different levels: a warning for <variable>, an error for
    // <textvariable>.
    EXPECT_TRUE(capture.sink().contains(Level::Warn, "Fehler beim Aufloesen von Variablen in \"a${y}b\""));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Fehler beim Aufloesen von Variablen in \"${y}\""));

    // Without a lookup nothing is resolved, so gut keeps "a${x}b" as well.
    EXPECT_EQ((values_t{{"attr", "${x}"}, {"fehlt", "a${y}b"}, {"gut", "a${x}b"}, {"textfehlt", "${y}"}}),
              entries(interpreter.getVariables(element, true, false)));
}

TEST_F(InterpreterTest, TagIdDecidesTheKindOfVariable) {
    ScopedLogCapture capture(Level::Debug);
    XDBase* element = firstElement("<block><variable varname=\"falsch\" varstringwert=\"1\"/>"
                                   "<variable varname=\"unbekannt\" varstringwert=\"2\"/>"
                                   "<variable varname=\"richtig\" varstringwert=\"3\"/></block>");
    // Changes the ids in the parsed tree. The first child gets 24, the id of <textvariable>,
    // although its class is still that of <variable>; the second gets 99, which the interpreter
    // does not know as a variable. The third keeps its id and is the only one to reach the map.
    XMLConfigObject::xmlconfig_object_list_t::iterator child = element->getChildren().begin();
    (*child)->setTagId(24);
    (*++child)->setTagId(99);
    EXPECT_EQ((values_t{{"richtig", "3"}}), entries(interpreter.getVariables(element, false, false)));
    EXPECT_TRUE(capture.sink().contains(
        Level::Error,
        "Interner Fehler: Variablentyp und -instanz stimmen NICHT ueberein fuer Variable mit Namen=\"falsch\""));
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "Interner Fehler: Unbekannter Variablentyp fuer Variable mit Namen=\"unbekannt\""));
}

// Each <index> child gives one map, stored under its wert. Index 1 occurs twice and the later
// value "spaeter" wins; the <index> without wert is logged and left out, and <feld> adds nothing.
TEST_F(InterpreterTest, IndexedVariables) {
    ScopedLogCapture capture(Level::Debug);
    XDBase* element = firstElement("<statischerinhaltmzi>"
                                   "<index wert=\"1\"><variable varname=\"v\" varstringwert=\"erst\"/></index>"
                                   "<index><variable varname=\"v\" varstringwert=\"ohne\"/></index>"
                                   "<index wert=\"2\"><variable varname=\"v\" varstringwert=\"zwei\"/></index>"
                                   "<index wert=\"1\"><variable varname=\"v\" varstringwert=\"spaeter\"/></index>"
                                   "<feld/>"
                                   "</statischerinhaltmzi>");
    XDVariableInterpreter::indexed_variables_t indexed;
    BaseIntrusivePtr<SimplyTypedMap> kept(new SimplyTypedMap());
    // Index 7 does not occur in the document, so its survival shows that the call adds to the
    // caller's table without clearing it.
    indexed[7] = kept;
    interpreter.getIndexedVariables(element, indexed, true);
    // The kept 7 plus 1 and 2 from the document.
    ASSERT_EQ(3u, indexed.size());
    EXPECT_EQ(kept, indexed[7]);
    // The wert attribute of the <index> element turns up as an entry beside its variables.
    EXPECT_EQ((values_t{{"v", "spaeter"}, {"wert", "1"}}), entriesOf(indexed[1]));
    EXPECT_EQ((values_t{{"v", "zwei"}, {"wert", "2"}}), entriesOf(indexed[2]));
    EXPECT_TRUE(
        capture.sink().contains(Level::Error, "Angabe eines <index>-Elements ohne \"wert\"-Attribut. Wird ignoriert."));
}

} // namespace
