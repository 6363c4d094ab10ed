#include "util/BaseIntrusivePtr.h"
#include "util/PrintException.h"
#include "util/cache/LRUCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vemo::print::util::cache::LRUCache;
using vemo::print::util::cache::LRUStrategy;

namespace {

// Counts the deletions of its instances.
class Tracked : public BaseObject {
public:
    explicit Tracked(int* deleted) : m_deleted(deleted) {}
    ~Tracked() override { ++*m_deleted; }

private:
    int* m_deleted;
};

typedef LRUCache<std::string, BaseIntrusivePtr<Tracked> > TrackedCache;

std::string key(int i) { return "pd" + std::to_string(i) + "@@pdf@@server"; }

} // namespace

TEST(LRUCache, HitSharesTheStoredValueAndMissLeavesOutputAlone) {
    int deleted = 0;
    TrackedCache cache(3);
    BaseIntrusivePtr<Tracked> value(new Tracked(&deleted));
    cache.put("a", value);

    BaseIntrusivePtr<Tracked> out;
    ASSERT_TRUE(cache.get("a", out));
    EXPECT_EQ(value.get(), out.get());
    EXPECT_EQ(3, value->getReferenceCount()); // value, cache, out

    BaseIntrusivePtr<Tracked> untouched(new Tracked(&deleted));
    BaseIntrusivePtr<Tracked> probe = untouched;
    EXPECT_FALSE(cache.get("b", probe));
    EXPECT_EQ(untouched.get(), probe.get());
}

// Fill a cache of the given capacity with capacity + 1 keys, optionally hitting
// one key just before the last put; the expected victim is dropped alone.
struct EvictionCase {
    const char* name;
    uint32_t capacity;
    int hitBeforeLastPut; // -1: none
    int expectedVictim;
};

class LRUCacheEviction : public ::testing::TestWithParam<EvictionCase> {};

TEST_P(LRUCacheEviction, DropsTheLeastRecentlyUsedKey) {
    const EvictionCase& c = GetParam();
    int deleted = 0;
    TrackedCache cache(c.capacity);
    for (uint32_t i = 0; i < c.capacity; ++i) {
        cache.put(key(i), BaseIntrusivePtr<Tracked>(new Tracked(&deleted)));
    }
    if (c.hitBeforeLastPut >= 0) {
        BaseIntrusivePtr<Tracked> out;
        ASSERT_TRUE(cache.get(key(c.hitBeforeLastPut), out));
    }
    cache.put(key(c.capacity), BaseIntrusivePtr<Tracked>(new Tracked(&deleted)));

    EXPECT_EQ(c.capacity, cache.size());
    EXPECT_EQ(1, deleted);
    for (uint32_t i = 0; i <= c.capacity; ++i) {
        EXPECT_EQ(static_cast<int>(i) != c.expectedVictim, cache.contains(key(i))) << "key " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LRUCacheEviction,
    ::testing::Values(EvictionCase{"capacity20_noHit", 20, -1, 0}, EvictionCase{"capacity20_firstHit", 20, 0, 1},
                      EvictionCase{"capacity20_middleHit", 20, 7, 0}, EvictionCase{"capacity1", 1, -1, 0},
                      EvictionCase{"capacity1_hitDoesNotSave", 1, 0, 0}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return std::string(info.param.name); });

TEST(LRUCache, EvictionFollowsRecencyOverASequenceOfPutsAndHits) {
    int deleted = 0;
    TrackedCache cache(3);
    BaseIntrusivePtr<Tracked> out;
    cache.put("a", new Tracked(&deleted));
    cache.put("b", new Tracked(&deleted));
    cache.put("c", new Tracked(&deleted));
    ASSERT_TRUE(cache.get("a", out)); // order: a c b
    ASSERT_TRUE(cache.get("b", out)); // order: b a c
    cache.put("d", new Tracked(&deleted)); // drops c
    EXPECT_FALSE(cache.contains("c"));
    cache.put("e", new Tracked(&deleted)); // drops a
    EXPECT_FALSE(cache.contains("a"));
    EXPECT_TRUE(cache.contains("b"));
    EXPECT_TRUE(cache.contains("d"));
    EXPECT_TRUE(cache.contains("e"));
}

TEST(LRUCache, PutOfAPresentKeyReplacesAndRefreshesIt) {
    int deleted = 0;
    TrackedCache cache(2);
    cache.put("a", new Tracked(&deleted));
    cache.put("b", new Tracked(&deleted));
    BaseIntrusivePtr<Tracked> second(new Tracked(&deleted));
    cache.put("a", second); // replaces: the first value is released; a is now newest
    EXPECT_EQ(1, deleted);
    cache.put("c", new Tracked(&deleted)); // drops b, not a
    EXPECT_TRUE(cache.contains("a"));
    EXPECT_FALSE(cache.contains("b"));
    BaseIntrusivePtr<Tracked> out;
    ASSERT_TRUE(cache.get("a", out));
    EXPECT_EQ(second.get(), out.get());
}

TEST(LRUCache, ReleasesValuesWhenDroppedOrDestroyed) {
    int deleted = 0;
    BaseIntrusivePtr<Tracked> kept(new Tracked(&deleted));
    {
        TrackedCache cache(1);
        cache.put("a", kept);
        EXPECT_EQ(2, kept->getReferenceCount());
        cache.put("b", new Tracked(&deleted));
        EXPECT_EQ(1, kept->getReferenceCount()); // dropped, still alive for its other holder
        EXPECT_EQ(0, deleted);
    }
    EXPECT_EQ(1, deleted); // "b" went with the cache
    EXPECT_EQ(1, kept->getReferenceCount());
}

TEST(LRUCache, CapacityZeroIsRefused) {
    try {
        TrackedCache cache(0);
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("Grund: size must be > 0")) << e.what();
    }
}

TEST(LRUStrategy, CopyIsIndependentOfItsOriginal) {
    typedef LRUStrategy<std::string, int> Strategy;
    Strategy::entries_t none;
    Strategy original(2);
    original.onInsert(none, Strategy::entry_t("a", 1));
    original.onInsert(none, Strategy::entry_t("b", 2));
    original.onInsert(none, Strategy::entry_t("c", 3));

    Strategy copy(original);
    copy.onAccess(none, "a");  // copy: a c b
    copy.onRemove(none, "c");  // copy: a b
    Strategy::victims_t copyVictims;
    copy.collectVictims(none, copyVictims);
    EXPECT_TRUE(copyVictims.empty());

    Strategy::victims_t victims;
    original.collectVictims(none, victims); // original untouched: c b a
    ASSERT_EQ(1u, victims.size());
    EXPECT_EQ("a", *victims.begin());

    Strategy assigned(5);
    assigned = copy;
    assigned.onInsert(none, Strategy::entry_t("d", 4)); // d a b
    Strategy::victims_t assignedVictims;
    assigned.collectVictims(none, assignedVictims);
    ASSERT_EQ(1u, assignedVictims.size());
    EXPECT_EQ("b", *assignedVictims.begin());
}

TEST(LRUStrategy, UnknownKeysAreIgnoredAndFailValidation) {
    typedef LRUStrategy<std::string, int> Strategy;
    Strategy::entries_t none;
    Strategy strategy(1);
    strategy.onRemove(none, "x");
    strategy.onAccess(none, "x");
    Strategy::check_t check = {"x", true};
    strategy.validate(none, check);
    EXPECT_FALSE(check.valid);
    strategy.onInsert(none, Strategy::entry_t("y", 1));
    Strategy::check_t known = {"y", true};
    strategy.validate(none, known);
    EXPECT_TRUE(known.valid);
}
