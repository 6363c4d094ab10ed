/*
 * Checks how the limit of a substitution budget follows from the input size and how nested scopes
 * decide which budget is current.
 */
#include "util/SubstitutionBudget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(SubstitutionBudgetTest, TheLimitIsTheLargerOfSixteenMebibytesAnd64TimesTheInput) {
    const uint64_t MIB = 1024u * 1024u;
    // Both bounds meet at 256 KiB, where 64 times the input is 16 MiB; one byte more adds 64. The
    // last input would overflow when multiplied, so the limit stays at the largest value.
    struct Case {
        uint64_t input;
        uint64_t limit;
    } const cases[] = {
        {0, 16 * MIB},
        {256 * 1024, 16 * MIB},
        {256 * 1024 + 1, 16 * MIB + 64},
        {10 * MIB, 640 * MIB},
        {std::numeric_limits<uint64_t>::max() / 2, std::numeric_limits<uint64_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.limit, SubstitutionBudget(c.input).getLimit()) << c.input;
    }
    SubstitutionBudget growing(256 * 1024);
    growing.addInput(1);
    EXPECT_EQ(16 * MIB + 64, growing.getLimit());
    growing.add(16 * MIB + 64);
    EXPECT_TRUE(growing.allows(0));
    EXPECT_FALSE(growing.allows(1));
    // Added to the sum so far, this would wrap round to a small number and appear to fit.
    EXPECT_FALSE(growing.allows(std::numeric_limits<uint64_t>::max()));
}

TEST(SubstitutionBudgetTest, ScopesNestAndPutThePreviousBudgetBack) {
    EXPECT_EQ(nullptr, SubstitutionBudget::current());
    SubstitutionBudget outer;
    {
        SubstitutionBudget::Scope outerScope(outer);
        EXPECT_EQ(&outer, SubstitutionBudget::current());
        SubstitutionBudget inner;
        try {
            SubstitutionBudget::Scope innerScope(inner);
            EXPECT_EQ(&inner, SubstitutionBudget::current());
            // Leaving the inner scope by an exception must also put the outer budget back.
            throw 1;
        } catch (int) {
        }
        EXPECT_EQ(&outer, SubstitutionBudget::current());
    }
    EXPECT_EQ(nullptr, SubstitutionBudget::current());
}

} // namespace
