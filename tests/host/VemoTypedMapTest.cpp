/*
 * Checks a map from names to values that remembers the type a value was stored under: typed reads,
 * the insert policy for a taken name, and iteration. The tests build their own maps, so they share
 * no state. Out-parameters are filled beforehand, so that a refused read shows as an unchanged
 * variable.
 */
#include "vemo/util/VemoTypedMap.h"
#include "vemo/vemobasis/FeldFormatJa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vemo::util::VemoTypedMap;

TEST(VemoTypedMap, GetChecksTheStoredType) {
    VemoTypedMap map;
    EXPECT_TRUE(map.insert<unsigned>("vordruck", 2u));
    EXPECT_TRUE(map.insert<int>("mzi", -1));
    EXPECT_TRUE(map.insert("wert", "abc"));

    unsigned u = 0;
    int i = 7;
    std::string s = "unchanged";
    EXPECT_TRUE(map.get("vordruck", u));
    EXPECT_EQ(u, 2u);
    EXPECT_FALSE(map.get("vordruck", i)); // stored as unsigned
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(map.get("fehlt", s));
    EXPECT_EQ(s, "unchanged");
    EXPECT_TRUE(map.get("wert", s));
    EXPECT_EQ(s, "abc");
}

TEST(VemoTypedMap, InsertKeepsUnlessOverwrite) {
    VemoTypedMap map;
    EXPECT_TRUE(map.insert<int>("x", 1));
    EXPECT_FALSE(map.insert<int>("x", 2));
    int i = 0;
    EXPECT_TRUE(map.get("x", i));
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(map.insert<bool>("x", true, true)); // replaces whatever the type
    bool b = false;
    EXPECT_TRUE(map.get("x", b));
    EXPECT_TRUE(b);
    // Had the overwrite added a second entry beside the int, this read would succeed and size()
    // would be 2.
    EXPECT_FALSE(map.get("x", i));
    EXPECT_EQ(map.size(), 1u);
}

TEST(VemoTypedMap, FeldFormatEntriesAndOrder) {
    VemoTypedMap map;
    vemo::util::FeldFormatPtr format(new vemo::vemobasis::FeldFormatJa("X", 'X'));
    map.insert("z", format);
    map.insert<int>("B", 1);
    map.insert<int>("a", 2);
    std::vector<std::string> names;
    std::vector<std::string> types;
    for (const auto& entry : map) {
        names.push_back(entry.first);
        types.push_back(entry.second.getTypeName());
    }
    // Names come in byte order, not in insertion order: 'B' (0x42) stands before 'a' (0x61).
    EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "z"}));
    EXPECT_EQ(types, (std::vector<std::string>{"int", "int", "FeldFormat"}));
    vemo::util::FeldFormatPtr back;
    ASSERT_TRUE(map.get("z", back));
    // The map hands back the same object, not a copy of it.
    EXPECT_EQ(back.get(), format.get());
}
