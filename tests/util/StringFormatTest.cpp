/*
 * Checks the replacement of ${name} in texts, first in a single string through StringFormat and
 * then in the string entries of a map through EntryMapStringSubstitution. Names are looked up in a
 * StringFormatMap, here an adapter over a SimplyTypedMap. The growth in length is charged to the
 * SubstitutionBudget that a Scope has made current, and going past a bound throws
 * SubstitutionLimitException. The map walk runs in name order and offers changed values to later
 * entries; an exception leaves the entries as they were.
 */
#include "util/EntryMapStringSubstitution.h"
#include "util/IllegalArgumentException.h"
#include "util/SimplyTypedMap.h"
#include "util/SimplyTypedMapAsStringFormatMap.h"
#include "util/StringFormat.h"
#include "util/SubstitutionBudget.h"
#include "util/SubstitutionLimitException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>

namespace {

BaseIntrusivePtr<StringFormatMap> lookupOf(std::initializer_list<std::pair<const char*, const char*> > values) {
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    for (const auto& v : values) {
        map->setStringVariable(v.first, v.second);
    }
    // The local pointer ends here, so the adapter's reference is what keeps the map alive.
    return BaseIntrusivePtr<StringFormatMap>(new SimplyTypedMapAsStringFormatMap(map));
}

TEST(StringFormatTest, SubstitutionCases) {
    // Of several variables the last one decides the result: "${c}${a}" is true although c is
    // unknown, "${a}${c}" is false. An unknown name stays in the text as written, a backslash in
    // front of "${" is removed and prevents the replacement, and in "${x${a}}" only the inner
    // variable is replaced.
    struct Case {
        const char* text;
        const char* expected;
        bool result;
    } const cases[] = {
        {"x${a}y", "x1y", true},
        {"${a}${c}", "1${c}", false},
        {"${c}${a}", "${c}1", true},
        {"${a", "${a", false},
        {"a}", "a}", true},
        {"\\${a}", "${a}", true},
        {"${}", "${}", true},
        {"${x${a}}", "${x1}", true},
        {"ohne", "ohne", true},
        {"${ a}", "${ a}", false},
        {"${a}-${b}", "1-2", true},
        {"pre\\${a}${b}", "pre${a}2", true},
    };
    StringFormat format;
    BaseIntrusivePtr<StringFormatMap> lookup = lookupOf({{"a", "1"}, {"b", "2"}});
    for (const Case& c : cases) {
        std::string out = "alt";
        EXPECT_EQ(c.result, format.substitute(c.text, out, lookup)) << c.text;
        EXPECT_EQ(c.expected, out) << c.text;
    }
}

TEST(StringFormatTest, ValuesAreNotScannedAgain) {
    StringFormat format;
    std::string out;
    // The value of a contains ${b}, and b is known; replaced text is not read a second time, so a
    // value cannot bring in further variables.
    EXPECT_TRUE(format.substitute("${a}", out, lookupOf({{"a", "${b}"}, {"b", "2"}})));
    EXPECT_EQ("${b}", out);
}

TEST(StringFormatTest, WhatSubstitutionsAddIsBoundedPerArtefact) {
    const uint64_t MIB = 1024u * 1024u;
    // What counts is the output length minus the text length. "${v}" has 4 characters, so a value
    // of 16 MiB + 4 adds exactly 16 MiB, the least bound. "<${v}>" has 6 and becomes 7 with a
    // 5-byte value, which adds 1. "${langer.name}" shrinks from 14 to 2 and adds nothing.
    struct Case {
        const char* what;
        uint64_t input;       // the artefact's input
        uint64_t added;       // added before
        const char* text;
        uint64_t valueBytes;  // the value of v
        bool refused;
        uint64_t addedAfter;  // the sum afterwards
    } const cases[] = {
        {"exactly at the least bound", 0, 0, "${v}", 16 * MIB + 4, false, 16 * MIB},
        {"one byte past it", 0, 0, "${v}", 16 * MIB + 5, true, 0},
        {"the sum of earlier ones counts", 0, 16 * MIB - 1, "<${v}>", 5, false, 16 * MIB},
        {"one byte past the sum", 0, 16 * MIB - 1, "<${v}>", 6, true, 16 * MIB - 1},
        {"exactly at 64 times the input", 300 * 1024, 0, "${v}", 64 * 300 * 1024 + 4, false, 64 * 300 * 1024},
        {"one byte past 64 times the input", 300 * 1024, 0, "${v}", 64 * 300 * 1024 + 5, true, 0},
        {"a shorter output adds nothing", 0, 16 * MIB, "${langer.name}", 2, false, 16 * MIB},
        {"a full budget refuses the first byte more", 0, 16 * MIB, "${v}${v}", 5, true, 16 * MIB},
    };
    StringFormat format;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BaseIntrusivePtr<StringFormatMap> lookup =
            lookupOf({{"v", std::string(c.valueBytes, 'w').c_str()}, {"langer.name", "ab"}});
        SubstitutionBudget budget(c.input);
        budget.add(c.added);
        // substitute takes no budget argument; it finds this one through the scope, which must
        // therefore exist before the call.
        SubstitutionBudget::Scope scope(budget);
        vemo::logger::ScopedLogCapture log(vemo::logger::Level::Fatal);
        std::string out;
        if (c.refused) {
            EXPECT_THROW(format.substitute(c.text, out, lookup), SubstitutionLimitException);
            // Refused before a piece would run past the bound.
            EXPECT_LE(out.size(), std::string(c.text).size() + budget.getLimit() - c.added);
            EXPECT_TRUE(log.sink().contains(vemo::logger::Level::Fatal,
                                            "Variablensubstitution fuer Variable=v ergibt insgesamt mehr als " +
                                                std::to_string(budget.getLimit()) + " zusaetzliche Bytes - Abbruch"));
        } else {
            EXPECT_TRUE(format.substitute(c.text, out, lookup));
            EXPECT_EQ(0u, log.sink().records().size());
        }
        // A refused substitution is not charged, so the sum stays as it was.
        EXPECT_EQ(c.addedAfter, budget.getAdded());
    }
}

TEST(StringFormatTest, AValuePastTheBoundOfOneValueThrowsTheBoundsOwnException) {
    // One value of this length fits, two exceed the limit by at least one character. No budget is
    // made current here, so only the bound for a single value can apply.
    const std::string half(StringFormat::MAX_LAENGE / 2 + 1, 'x');
    StringFormat format;
    std::string out;
    const BaseIntrusivePtr<StringFormatMap> lookup = lookupOf({{"h", half.c_str()}});
    EXPECT_THROW(format.substitute("${h}${h}", out, lookup), SubstitutionLimitException);
}

TEST(StringFormatTest, EmptyTextLeavesOutputUnchanged) {
    StringFormat format;
    // An empty text leaves the old content alone, unlike the cases above, where the output is
    // replaced.
    std::string out = "unveraendert";
    EXPECT_TRUE(format.substitute("", out, lookupOf({})));
    EXPECT_EQ("unveraendert", out);
}

TEST(StringFormatTest, ZeroCharacterDoesNotEndTheScan) {
    StringFormat format;
    std::string out;
    EXPECT_TRUE(format.substitute(std::string("${a}\0${b}", 9), out, lookupOf({{"a", "1"}, {"b", "2"}})));
    // The literal is split because "\02" would be read as a single octal escape.
    EXPECT_EQ(std::string("1\0" "2", 3), out);
}

TEST(StringFormatTest, LookupTypeMismatchPropagates) {
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setIntVariable("n", 1);
    StringFormat format;
    std::string out;
    // An int under the name is not treated as a missing variable; the exception of the lookup
    // passes through substitute.
    EXPECT_THROW(format.substitute("${n}", out, new SimplyTypedMapAsStringFormatMap(map)), IllegalArgumentException);
}

class EntryMapStringSubstitutionTest : public ::testing::Test {
protected:
    BaseIntrusivePtr<EntryMap> entries(std::initializer_list<std::pair<const char*, const char*> > values) {
        BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
        for (const auto& v : values) {
            map->setStringVariable(v.first, v.second);
        }
        // Keeps a typed pointer to the same map, so that value() sees what the walk wrote. A
        // further call of entries() puts the new map in its place.
        m_map = map;
        return BaseIntrusivePtr<EntryMap>(map);
    }
    std::string value(const char* name) {
        std::string v;
        m_map->getStringVariable(name, v);
        return v;
    }
    EntryMapStringSubstitution m_substitution;
    BaseIntrusivePtr<SimplyTypedMap> m_map;
};

TEST_F(EntryMapStringSubstitutionTest, LaterEntriesSeeChangedValues) {
    // The walk goes by name: a becomes "5" first, and b then finds a among the changed values
    // although the caller's lookup has only x.
    BaseIntrusivePtr<EntryMap> map = entries({{"a", "${x}"}, {"b", "${a}"}});
    BaseIntrusivePtr<StringFormatMap> lookup = lookupOf({{"x", "5"}});
    EXPECT_TRUE(m_substitution.substituteVariables(map, lookup, false));
    EXPECT_EQ("5", value("a"));
    EXPECT_EQ("5", value("b"));
}

TEST_F(EntryMapStringSubstitutionTest, UnchangedEntriesAreNotLookedUp) {
    // a1 has no variable and stays unchanged, so its value is not offered to b1, which fails.
    BaseIntrusivePtr<EntryMap> map = entries({{"a1", "z"}, {"b1", "${a1}"}});
    BaseIntrusivePtr<StringFormatMap> lookup = lookupOf({});
    EXPECT_FALSE(m_substitution.substituteVariables(map, lookup, false));
    EXPECT_EQ("${a1}", value("b1"));
}

TEST_F(EntryMapStringSubstitutionTest, StopAtFirstFailureEndsWalk) {
    BaseIntrusivePtr<StringFormatMap> lookup = lookupOf({{"y", "Y"}});
    {
        BaseIntrusivePtr<EntryMap> map = entries({{"p", "${q}x"}, {"q", "z"}, {"r", "${y}"}});
        // p fails because q is an entry that did not change and is not in the lookup. The walk
        // goes on and replaces r, but the result stays false.
        EXPECT_FALSE(m_substitution.substituteVariables(map, lookup, false));
        EXPECT_EQ("${q}x", value("p"));
        EXPECT_EQ("Y", value("r"));
    }
    {
        BaseIntrusivePtr<EntryMap> map = entries({{"p", "${q}x"}, {"q", "z"}, {"r", "${y}"}});
        EXPECT_FALSE(m_substitution.substituteVariables(map, lookup, true));
        EXPECT_EQ("${q}x", value("p"));
        EXPECT_EQ("${y}", value("r"));
    }
}

TEST_F(EntryMapStringSubstitutionTest, NonStringEntriesAreSkippedAndExceptionsLeaveEntriesUnchanged) {
    BaseIntrusivePtr<EntryMap> map = entries({{"a", "${x}"}, {"c", "${n}"}});
    m_map->setIntVariable("i", 3);
    BaseIntrusivePtr<SimplyTypedMap> callerValues(new SimplyTypedMap());
    callerValues->setStringVariable("x", "X");
    callerValues->setIntVariable("n", 1);
    BaseIntrusivePtr<StringFormatMap> lookup(new SimplyTypedMapAsStringFormatMap(callerValues));
    // a can be resolved and comes before c, whose lookup throws; a must still keep its old text.
    EXPECT_THROW(m_substitution.substituteVariables(map, lookup, false), IllegalArgumentException);
    EXPECT_EQ("${x}", value("a"));
    int i = 0;
    EXPECT_TRUE(m_map->getIntVariable("i", i));
    EXPECT_EQ(3, i);
}

// One walker over maps that share their entry objects: each walk follows its
// own lookup, whatever an earlier walk of the same values found.
TEST_F(EntryMapStringSubstitutionTest, SharedEntriesFollowEachLookup) {
    BaseIntrusivePtr<SimplyTypedMap> shared(new SimplyTypedMap());
    shared->setStringVariable("s", "Seite ${n} von ${g}");
    shared->setStringVariable("t", "\\${n}");
    // With n alone known the last variable g fails, so the entry keeps its full old text rather
    // than "Seite 1 von ${g}". With g alone known the result is true and ${n} remains.
    struct Walk {
        std::initializer_list<std::pair<const char*, const char*> > lookup;
        bool result;
        const char* s;
    } const walks[] = {
        {{}, false, "Seite ${n} von ${g}"},
        {{{"g", "9"}}, true, "Seite ${n} von 9"},
        {{}, false, "Seite ${n} von ${g}"},
        {{{"n", "1"}, {"g", "2"}}, true, "Seite 1 von 2"},
        {{{"n", "1"}}, false, "Seite ${n} von ${g}"},
    };
    for (const Walk& walk : walks) {
        BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
        // The entry objects now belong to both maps. The walk must replace them in this map only,
        // since shared supplies the original texts for the next round.
        map->addModifyEntries(shared.get());
        BaseIntrusivePtr<EntryMap> asEntries(map);
        BaseIntrusivePtr<StringFormatMap> lookup = lookupOf(walk.lookup);
        EXPECT_EQ(walk.result, m_substitution.substituteVariables(asEntries, lookup, false)) << walk.s;
        std::string s;
        std::string t;
        map->getStringVariable("s", s);
        map->getStringVariable("t", t);
        EXPECT_EQ(walk.s, s);
        EXPECT_EQ("${n}", t);
    }
    std::string original;
    shared->getStringVariable("s", original);
    EXPECT_EQ("Seite ${n} von ${g}", original);

    BaseIntrusivePtr<SimplyTypedMap> wrongType(new SimplyTypedMap());
    wrongType->setIntVariable("g", 1);
    BaseIntrusivePtr<StringFormatMap> lookup(new SimplyTypedMapAsStringFormatMap(wrongType));
    BaseIntrusivePtr<EntryMap> asEntries(shared);
    // The same texts were walked with other lookups before, yet the int under g must still be
    // asked for and throw.
    EXPECT_THROW(m_substitution.substituteVariables(asEntries, lookup, false), IllegalArgumentException);
}

} // namespace
