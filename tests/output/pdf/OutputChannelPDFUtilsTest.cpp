#include "output/pdf/OutputChannelPDFUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class KeywordTableTest : public ::testing::Test {
protected:
    void SetUp() override { vemoprint_init_output_channel_pdf_utils(); }
};

TEST_F(KeywordTableTest, EveryWordHasItsCode) {
    const std::vector<std::pair<std::string, int>> table = {
        {"DURCHGEZOGEN", 0}, {"GESTRICHELT", 1},    {"GEPUNKTET", 2},   {"SCHWARZ", 0},       {"GRAU", 3},
        {"GRAU85", 4},       {"GRAU90", 5},         {"GRAU95", 6},      {"ROT", 1},           {"GRUEN", 2},
        {"GROESSER", 0},     {"KLEINER", 1},        {"GLEICH", 2},      {"UNGLEICH", 3},      {"LINKS", 0},
        {"ZENTRIERT", 1},    {"RECHTS", 2},         {"LINKSOBEN", 0},   {"ZENTRIERTOBEN", 1}, {"RECHTSOBEN", 2},
        {"LINKSMITTE", 4},   {"ZENTRIERTMITTE", 5}, {"RECHTSMITTE", 6}, {"LINKSUNTEN", 8},    {"ZENTRIERTUNTEN", 9},
        {"RECHTSUNTEN", 10}};
    for (const auto& entry : table) {
        int value = -1;
        EXPECT_TRUE(getVergleichsoperator(entry.first, value)) << entry.first;
        EXPECT_EQ(entry.second, value) << entry.first;
    }
}

TEST_F(KeywordTableTest, LookupIsExactAndLeavesValueOnFailure) {
    for (const std::string word : {"groesser", "Gleich", " GLEICH", "GLEICH ", "", "BLAU"}) {
        int value = 42;
        EXPECT_FALSE(getVergleichsoperator(word, value)) << "'" << word << "'";
        EXPECT_EQ(42, value) << "'" << word << "'";
    }
}

TEST_F(KeywordTableTest, FinalizeKeepsTableAndInitIsRepeatable) {
    vemoprint_finalize_output_channel_pdf_utils();
    vemoprint_init_output_channel_pdf_utils();
    int value = -1;
    EXPECT_TRUE(getVergleichsoperator("RECHTSUNTEN", value));
    EXPECT_EQ(10, value);
}

} // namespace
