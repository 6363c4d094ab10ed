/*
 * Checks that values marked as literal pass through repeated variable substitution without being
 * read as template text. Substitution puts guard characters where a literal value meets other
 * text, so a later pass cannot build a "${name}" across the border. withoutDropped() takes the
 * guards out again at the end, which is why most expectations compare its result. The remaining
 * tests cover the helpers of LiteralText, the literal flag of map entries and the size limit of a
 * result.
 */
#include "util/EntryMapStringSubstitution.h"
#include "util/IllegalStateException.h"
#include "util/LiteralText.h"
#include "util/SimplyTypedMap.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"
#include "util/StringFormat.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The returned pointer is the first holder of the new adapter, so the adapter lives as long as the
// caller keeps the result.
BaseIntrusivePtr<StringFormatMap> lookupOver(BaseIntrusivePtr<SimplyTypedMap> map) {
    return BaseIntrusivePtr<StringFormatMap>(new SimplyTypedMapAsStringFormatMap(map));
}

// text through two passes: the first knows the case value v (literal) and
// "known", the second "known", "spaeter" and names a case value could build.
std::string twoPasses(const std::string& text, const std::string& v) {
    BaseIntrusivePtr<SimplyTypedMap> first(new SimplyTypedMap());
    first->setLiteralStringVariable("v", v);
    first->setStringVariable("known", "K");
    BaseIntrusivePtr<SimplyTypedMap> second(new SimplyTypedMap());
    second->setStringVariable("known", "K");
    // Known to the second pass only, so "${spaeter}" has to survive the first one unchanged and
    // still be replaced later.
    second->setStringVariable("spaeter", "S");
    // FALSCH in a result means the second pass has taken a name that was put together from a case
    // value, such as "ab" from "${a${v}}" with the value b.
    second->setStringVariable("ab", "FALSCH");
    second->setStringVariable("x", "FALSCH");
    StringFormat format;
    std::string once;
    format.substitute(text, once, lookupOver(first));
    std::string twice = once;
    format.substitute(once, twice, lookupOver(second));
    // The guards are still in the text after both passes and have to go before the comparison.
    return LiteralText::withoutDropped(twice);
}

TEST(LiteralTextTest, InsertedCaseValuesAreNeverScannedAgain) {
    // Take "${v}{known}" with the value "a$": the first pass yields a$ followed by {known}.
    // Without a guard between them the second pass would read "${known}" and return aK instead of
    // a${known}. The value with the NUL byte is built with its length, 8, because construction
    // from the bare literal would stop after "vor".
    struct Case {
        const char* text;
        std::string value;
        std::string expected;
    } const cases[] = {
        {"${v}", "${known}", "${known}"},
        {"${v}", "${unknown}", "${unknown}"},
        {"${v}", "$${x}", "$${x}"},
        {"${v}", "\\${x}", "\\${x}"},
        {"${v}", "${haru.seitennummer}", "${haru.seitennummer}"},
        {"${v}", std::string("vor\0nach", 8), "vornach"},
        {"${spaeter} ${v}", "${known}", "S ${known}"},
        {"${v}{known}", "a$", "a${known}"},         // no marker across the end of the value
        {"$${v}", "{known}", "${known}"},           // nor across its start
        {"${v}${spaeter}", "a\\", "a\\S"},          // a trailing backslash escapes nothing
        {"${a${v}}", "b", "${ab}"},                 // no variable name from a case value
        {"${a${v}", "b}", "${ab}"},
        {"Name: ${v}, ${known}", "Erika", "Name: Erika, K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, twoPasses(c.text, c.value)) << c.text << " with " << c.value;
    }
}

TEST(LiteralTextTest, FaultlessValuesAreSealedOnlyWhereTextAdjoins) {
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setLiteralStringVariable("name", "M\374ller-L\374denscheidt, Erika (Dr.)");
    map->setLiteralStringVariable("leer", "");
    map->setStringVariable("text", "Nr.");
    // A guard stands only on a side where other text adjoins. Two neighbouring values share one, a
    // value that is the whole text gets none, and an empty value leaves nothing behind.
    struct Case {
        const char* text;
        std::string expected; // G: a guard
    } const cases[] = {
        {"Name: ${name}!", "Name: GM\374ller-L\374denscheidt, Erika (Dr.)G!"},
        {"${name}", "M\374ller-L\374denscheidt, Erika (Dr.)"},
        {"${name}${name}", "M\374ller-L\374denscheidt, Erika (Dr.)GM\374ller-L\374denscheidt, Erika (Dr.)"},
        {"${text}${name}", "Nr.GM\374ller-L\374denscheidt, Erika (Dr.)"},
        {"${name}${text}", "M\374ller-L\374denscheidt, Erika (Dr.)GNr."},
        {"${name}${unbekannt}", "M\374ller-L\374denscheidt, Erika (Dr.)G${unbekannt}"},
        {"a${leer}b", "ab"},
    };
    StringFormat format;
    for (const Case& c : cases) {
        std::string out;
        format.substitute(c.text, out, lookupOver(map));
        std::string expected = c.expected;
        for (char& ch : expected) {
            // Each capital G in the expectation is turned into the guard, so the sample texts must
            // not contain a G of their own.
            if (ch == 'G') {
                ch = LiteralText::GUARD;
            }
        }
        EXPECT_EQ(expected, out) << c.text;
        // The two functions agree here because the guards are the only characters in these texts
        // that withoutDropped() removes.
        EXPECT_EQ(LiteralText::withoutDropped(out), LiteralText::withoutGuards(out)) << c.text;
    }
    EXPECT_EQ("1.234,56 \244", LiteralText::guarded("1.234,56 \244"));
}

// Values that are the whole text stay literal; a value inside other text is
// sealed at its borders, whether or not a "${" is open before it.
TEST(LiteralTextTest, NoLaterPassRunsAcrossTheBordersOfAValue) {
    struct Case {
        const char* text;
        const char* value;
        const char* expected;
    } const cases[] = {
        {"${q}${v}}", "steuernummer", "${kopf.steuernummer}"}, // q opens "${kopf." two passes later
        {"${q}x${v}}", "steuernummer", "${kopf.xsteuernummer}"},
        {"${v}}", "steuernummer", "steuernummer}"},
        {"${q}${t}}", "steuernummer", "${kopf.steuernummer}"}, // t holds the value alone
    };
    for (const Case& c : cases) {
        BaseIntrusivePtr<SimplyTypedMap> entries(new SimplyTypedMap());
        // None of the lookups below knows t, so "${t}" in zeile has to be resolved from the
        // entries themselves.
        entries->setStringVariable("t", "${v}");
        entries->setStringVariable("zeile", c.text);
        BaseIntrusivePtr<SimplyTypedMap> fall(new SimplyTypedMap());
        fall->setLiteralStringVariable("v", c.value);
        BaseIntrusivePtr<SimplyTypedMap> block(new SimplyTypedMap());
        // The backslash keeps "${kopf." from being read as a variable in the next pass. That pass
        // removes the backslash, and only the one after it meets an open "${kopf.".
        block->setStringVariable("q", "\\${kopf.");
        BaseIntrusivePtr<SimplyTypedMap> kopf(new SimplyTypedMap());
        kopf->setStringVariable("kopf.steuernummer", "FALSCH");
        kopf->setStringVariable("kopf.xsteuernummer", "FALSCH");
        EntryMapStringSubstitution substitution;
        // A second holder of the same map, so what the passes change is visible through entries
        // afterwards.
        BaseIntrusivePtr<EntryMap> map(entries.get());
        // In the first case, fall inserts steuernummer, block inserts "\${kopf.", the first kopf
        // pass strips the backslash, and the second would find "${kopf.steuernummer}" and insert
        // FALSCH if no guard stood before the value. That is why kopf runs twice.
        for (BaseIntrusivePtr<SimplyTypedMap> pass : {fall, block, kopf, kopf}) {
            BaseIntrusivePtr<StringFormatMap> lookup = lookupOver(pass);
            substitution.substituteVariables(map, lookup, false);
        }
        std::string value;
        ASSERT_TRUE(entries->getStringVariable("zeile", value));
        EXPECT_EQ(c.expected, LiteralText::withoutDropped(value)) << c.text;
    }
}

TEST(LiteralTextTest, DroppedBytesAreNulAndControlsButTabLineFeedCarriageReturn) {
    // The length 11 covers the ten characters written and the terminating NUL of the literal,
    // which is dropped as well. Without a length the string would end at its first byte and be
    // empty.
    EXPECT_EQ("a\tb\nc\rd", LiteralText::withoutDropped(std::string("\0a\tb\001\nc\rd\037", 11)));
    EXPECT_TRUE(LiteralText::hasDropped(std::string("a\0", 2)));
    // \240 is negative where char is signed, so a test for control characters has to compare
    // unsigned values or it would drop this byte.
    EXPECT_FALSE(LiteralText::hasDropped("a\tb\r\n \240"));
}

// The copy may be the text itself, as for a page text substituted into it.
TEST(LiteralTextTest, TabsBecomeBlanksInACopyOnlyWhenThereAreAny) {
    const std::string ohne = "Ingenieurin f\374r";
    std::string kopie = "alt";
    // Without a tab the function returns the address it was given and leaves the copy alone.
    // Callers must use the returned pointer, not the copy.
    EXPECT_EQ(&ohne, LiteralText::tabsAsBlanks(&ohne, kopie));
    EXPECT_EQ("alt", kopie);
    const std::string mit = "\tIngenieurin\t\tf\374r\t";
    EXPECT_EQ(&kopie, LiteralText::tabsAsBlanks(&mit, kopie));
    EXPECT_EQ(" Ingenieurin  f\374r ", kopie);
    std::string selbst = "Seite 1\tvon 2";
    // Source and copy are the same string here, so clearing the copy before reading the source
    // would lose the text.
    EXPECT_EQ(&selbst, LiteralText::tabsAsBlanks(&selbst, selbst));
    EXPECT_EQ("Seite 1 von 2", selbst);
}

TEST(LiteralTextTest, LiteralEntriesAreNotSubstituted) {
    BaseIntrusivePtr<SimplyTypedMap> entries(new SimplyTypedMap());
    // The lookup knows kopf, so "Erika Steuernummer" would show that the pass had scanned the
    // literal entry.
    entries->setLiteralStringVariable("feld.wert", "Erika ${kopf}");
    entries->setStringVariable("zeile", "${feld.wert}");
    BaseIntrusivePtr<SimplyTypedMap> known(new SimplyTypedMap());
    known->setStringVariable("kopf", "Steuernummer");
    known->setLiteralStringVariable("feld.wert", "Erika ${kopf}");
    EntryMapStringSubstitution substitution;
    BaseIntrusivePtr<EntryMap> map(entries.get());
    BaseIntrusivePtr<StringFormatMap> lookup = lookupOver(known);
    EXPECT_TRUE(substitution.substituteVariables(map, lookup, false));
    std::string value;
    bool literal = false;
    ASSERT_TRUE(entries->getStringVariable("feld.wert", value, literal));
    EXPECT_EQ("Erika ${kopf}", value);
    EXPECT_TRUE(literal);
    // The flag travels with the value: zeile started as a normal entry and became literal because
    // "${feld.wert}" was its whole text.
    ASSERT_TRUE(entries->getStringVariable("zeile", value, literal));
    EXPECT_EQ("Erika ${kopf}", LiteralText::withoutDropped(value));
    EXPECT_TRUE(literal); // the value alone stays literal
}


TEST(LiteralTextTest, PrefixOfThePageDescriptionKeepsSubstituting) {
    SimplyTypedMap map;
    // The middle argument is a prefix that still counts as template text. If it is empty, the
    // entry is simply literal.
    map.setLiteralStringVariable("ohne", "", "${kopf}");
    map.setLiteralStringVariable("mit", "${anrede} ", "${kopf}");
    std::string value;
    bool literal = false;
    ASSERT_TRUE(map.getStringVariable("ohne", value, literal));
    EXPECT_EQ("${kopf}", value);
    EXPECT_TRUE(literal);
    ASSERT_TRUE(map.getStringVariable("mit", value, literal));
    // With a prefix the entry as a whole cannot be literal, or "${anrede}" would never be
    // replaced. The value part is protected within the text instead, so only the prefix changes in
    // the pass below.
    EXPECT_FALSE(literal);
    BaseIntrusivePtr<SimplyTypedMap> known(new SimplyTypedMap());
    known->setStringVariable("anrede", "Herr");
    known->setStringVariable("kopf", "FALSCH");
    StringFormat format;
    std::string out;
    EXPECT_TRUE(format.substitute(value, out, lookupOver(known)));
    EXPECT_EQ("Herr ${kopf}", LiteralText::withoutDropped(out));
}

TEST(LiteralTextTest, ResultsBeyondTheBoundFailNamingTheVariable) {
    ScopedLogCapture capture(Level::Fatal);
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    // One value fits and two do not: with the limit of 67108864 bytes named in the message, one is
    // 33554433 bytes long and two make 67108866.
    map->setStringVariable("gross", std::string(StringFormat::MAX_LAENGE / 2 + 1, 'x'));
    StringFormat format;
    std::string out;
    EXPECT_TRUE(format.substitute("${gross}", out, lookupOver(map)));
    EXPECT_THROW(format.substitute("${gross}${gross}", out, lookupOver(map)), IllegalStateException);
    EXPECT_TRUE(capture.sink().contains(
        Level::Fatal, "Variablensubstitution fuer Variable=gross ergibt mehr als 67108864 Bytes - Abbruch"));
}

} // namespace
