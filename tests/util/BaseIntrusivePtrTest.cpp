/*
 * Exercises reference counting where the count lives inside the object and the pointer only raises
 * and lowers it. Counted reports its own destruction through an int that belongs to the test, so
 * deletion can still be checked once the object is gone. The tests follow the count through
 * copying, assignment, release and adoption, and check at which step the object dies. The last two
 * look at BaseObject on its own: its dump text and the count of a copy.
 */
#include "util/BaseIntrusivePtr.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The int must outlive the object, since the destructor writes through the pointer. The tests
// therefore declare deletions before the pointers, which are destroyed in reverse order.
class Counted : public BaseObject {
public:
    explicit Counted(int* deletions) : m_deletions(deletions) {}
    ~Counted() override { ++*m_deletions; }

private:
    int* m_deletions;
};

class Derived : public Counted {
public:
    using Counted::Counted;
};

TEST(BaseIntrusivePtrTest, FirstPointerOwnsCopiesShare) {
    int deletions = 0;
    Counted* raw = new Counted(&deletions);
    // A new object starts at 0, not 1: the first pointer that takes it raises the count.
    EXPECT_EQ(0, raw->getReferenceCount());
    {
        BaseIntrusivePtr<Counted> first(raw);
        EXPECT_EQ(1, raw->getReferenceCount());
        {
            BaseIntrusivePtr<Counted> second(first);
            EXPECT_EQ(2, raw->getReferenceCount());
        }
        EXPECT_EQ(1, raw->getReferenceCount());
        EXPECT_EQ(0, deletions);
    }
    EXPECT_EQ(1, deletions);
}

TEST(BaseIntrusivePtrTest, SelfAssignmentAndSameObjectNeverDelete) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> p(new Counted(&deletions));
    BaseIntrusivePtr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(0, deletions);
    EXPECT_EQ(1, p->getReferenceCount());
    // Assigns the raw pointer p already holds. Lowering the old count before raising the new one
    // would go from 1 to 0 and delete the object that is about to be kept.
    p = p.get();
    EXPECT_EQ(0, deletions);
    BaseIntrusivePtr<Counted> q(p);
    q = p;
    EXPECT_EQ(2, p->getReferenceCount());
    EXPECT_EQ(0, deletions);
}

TEST(BaseIntrusivePtrTest, AssignmentReleasesOldObject) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> p(new Counted(&deletions));
    // p was the only holder of the first object, so the assignment itself deletes it.
    p = new Counted(&deletions);
    EXPECT_EQ(1, deletions);
    BaseIntrusivePtr<Counted> other(new Counted(&deletions));
    // The second object dies here. The third is now held by p and other, hence the count of 2.
    p = other;
    EXPECT_EQ(2, deletions);
    EXPECT_EQ(2, other->getReferenceCount());
    p.reset();
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(1, other->getReferenceCount());
}

TEST(BaseIntrusivePtrTest, NullPointerIsHarmless) {
    BaseIntrusivePtr<Counted> empty;
    BaseIntrusivePtr<Counted> copy(empty);
    copy = empty;
    // The cast gives the null the type Counted*, so this assigns a raw pointer, not another smart
    // pointer.
    copy = static_cast<Counted*>(nullptr);
    EXPECT_TRUE(copy.isNull());
    EXPECT_FALSE(static_cast<bool>(copy));
    EXPECT_EQ(nullptr, copy.release());
}

TEST(BaseIntrusivePtrTest, ConvertsToBaseAndHoldsThroughIt) {
    int deletions = 0;
    BaseIntrusivePtr<BaseObject> base;
    {
        BaseIntrusivePtr<Derived> derived(new Derived(&deletions));
        // The Derived object survives the end of the block because base holds it too. The later
        // reset deletes it through a BaseObject pointer, which reaches ~Counted only because the
        // destructor is virtual.
        base = derived;
        EXPECT_EQ(2, base->getReferenceCount());
    }
    EXPECT_EQ(0, deletions);
    base.reset();
    EXPECT_EQ(1, deletions);
}

TEST(BaseIntrusivePtrTest, ReleaseLetsGoWithoutDeleting) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> p(new Counted(&deletions));
    // release() lowers the count to 0 but does not delete, so from here raw is the only way to
    // reach the object and a new owner has to take it.
    Counted* raw = p.release();
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(0, deletions);
    EXPECT_EQ(0, raw->getReferenceCount());
    // A count-0 object handed back can be taken by a new owner.
    BaseIntrusivePtr<Counted> owner(raw);
    EXPECT_EQ(1, raw->getReferenceCount());
    owner.reset();
    EXPECT_EQ(1, deletions);
}

TEST(BaseIntrusivePtrTest, ReleaseKeepsOtherHoldersReference) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> keeper(new Counted(&deletions));
    BaseIntrusivePtr<Counted> second(keeper);
    // The returned pointer can be ignored here because keeper still owns the object: the count
    // goes from 2 to 1.
    second.release();
    EXPECT_EQ(1, keeper->getReferenceCount());
    EXPECT_EQ(0, deletions);
}

TEST(BaseIntrusivePtrTest, AdoptTakesOverCarriedReference) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> source(new Counted(&deletions));
    Counted* raw = source.get();
    raw->incrementReferenceCount(); // the reference the adopting holder receives
    source.reset();
    EXPECT_EQ(1, raw->getReferenceCount());
    {
        BaseIntrusivePtr<Counted> adopted;
        // adopt() does not raise the count. It goes 1, 2 by the manual increment, 1 after
        // source.reset(), stays 1 here, and reaches 0 when adopted ends.
        adopted.adopt(raw);
        EXPECT_EQ(1, raw->getReferenceCount());
    }
    EXPECT_EQ(1, deletions);
}

TEST(BaseIntrusivePtrTest, ReleaseThenAdoptRoundTrip) {
    int deletions = 0;
    BaseIntrusivePtr<Counted> a(new Counted(&deletions));
    BaseIntrusivePtr<Counted> keep(a);
    Counted* raw = a.release(); // count 1 (keep)
    // release() gave up the reference of a, so b needs one of its own before adopt(). Without this
    // line keep and b would share a single count, and keep.reset() would delete the object under
    // b.
    raw->incrementReferenceCount();
    BaseIntrusivePtr<Counted> b;
    b.adopt(raw);
    EXPECT_EQ(2, raw->getReferenceCount());
    keep.reset();
    b.reset();
    EXPECT_EQ(1, deletions);
}

TEST(BaseObjectTest, DumpWritesHeader) {
    BaseObject object;
    std::ostringstream expected;
    expected << "**Dump of class: BaseObject , instance at: " << static_cast<const void*>(&object) << "**";
    std::ostringstream out;
    EXPECT_EQ(&out, &object.dump(out));
    EXPECT_EQ(expected.str(), out.str());
}

TEST(BaseObjectTest, CopyStartsWithCountZero) {
    BaseObject original;
    original.incrementReferenceCount();
    BaseObject copy(original);
    // The count belongs to the instance, not to its value: pointers to the original do not hold
    // the copy.
    EXPECT_EQ(0, copy.getReferenceCount());
    original.decrementReferenceCount();
}

} // namespace
