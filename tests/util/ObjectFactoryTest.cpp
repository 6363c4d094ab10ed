/*
 * Checks how components are created by name and supplied with parameters. ObjectFactory maps a
 * prefixed class name to an allocator and owns the allocators registered with it until they are
 * replaced or unregistered. Objects it creates belong to the caller, so the tests put them into a
 * BaseIntrusivePtr. XMLConfigComponent keeps its parameters in a shared SimplyTypedMap, and
 * ParameterTweaker changes that map before handing it to a component.
 */
#include "util/IllegalArgumentException.h"
#include "util/ObjectFactory.h"
#include "util/ParameterTweaker.h"
#include "util/XMLConfigComponent.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

class Widget : public XMLConfigComponent {
public:
    explicit Widget(int kind) : m_kind(kind) {}
    int m_kind;
};

// A BaseObject that is no XMLConfigComponent, for the case where the caller's type test fails.
class NotAComponent : public BaseObject {};

// The kind is passed on to each Widget, so a test can tell which allocator made an object. The two
// counters show which calls reached the allocator. Pass null for deletions if its destruction need
// not be counted.
class CountingAllocator : public ObjectAllocator {
public:
    CountingAllocator(int kind, int* deletions) : m_kind(kind), m_deletions(deletions) {}
    ~CountingAllocator() override {
        if (m_deletions != nullptr) {
            ++*m_deletions;
        }
    }
    BaseObject* allocate() override {
        ++m_allocations;
        // The object leaves here with count 0, so the caller has to hold it or delete it.
        return new Widget(m_kind);
    }
    BaseObject* postAllocate(BaseObject* object) override {
        ++m_postAllocations;
        return object;
    }
    int m_kind;
    int* m_deletions;
    int m_allocations = 0;
    int m_postAllocations = 0;
};

class NullAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return nullptr; }
};

class PlainAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new NotAComponent(); }
};

// Returns the part of the exception message after "Grund: ", which leaves out the source file and
// line. If no exception comes, held frees the created object and a fixed text is returned that
// matches none of the expected reasons.
std::string reasonOf(ObjectFactory& factory, const std::string& className) {
    try {
        BaseIntrusivePtr<BaseObject> held(factory.allocateObjectForClassname(className));
    } catch (const IllegalArgumentException& e) {
        const std::string message = e.getMessage();
        // "Grund: " is seven characters long, so the result starts right at the reason.
        return message.substr(message.find("Grund: ") + 7);
    }
    return "<no exception>";
}

TEST(ObjectFactoryTest, CreatesByClassnameWithPrefix) {
    int deletions = 0;
    ObjectFactory factory("Allocator");
    CountingAllocator* allocator = new CountingAllocator(1, &deletions);
    // The factory now owns the allocator. The raw pointer remains usable for reading the counters
    // as long as it stays registered.
    factory.registerAllocator("AllocatorWidget", allocator);
    // The prefix is put in front here, so "Widget" finds "AllocatorWidget". allocateObject() below
    // takes the full name as registered.
    BaseIntrusivePtr<BaseObject> object(factory.allocateObjectForClassname("Widget"));
    Widget* widget = dynamic_cast<Widget*>(object.get());
    ASSERT_NE(nullptr, widget);
    EXPECT_EQ(1, widget->m_kind);
    // The factory keeps no reference of its own to what it creates.
    EXPECT_EQ(1, object->getReferenceCount());
    EXPECT_EQ(1, allocator->m_postAllocations);
    BaseIntrusivePtr<BaseObject> byName(factory.allocateObject("AllocatorWidget"));
    EXPECT_NE(nullptr, dynamic_cast<Widget*>(byName.get()));
}

TEST(ObjectFactoryTest, MissingAllocatorThrowsWithFullName) {
    ObjectFactory factory("Allocator");
    EXPECT_EQ("Unable to find allocator for class: AllocatorFormatFinder", reasonOf(factory, "FormatFinder"));
}

TEST(ObjectFactoryTest, NullResultIsPassedOnWithoutPostAllocate) {
    ObjectFactory factory;
    // The factory was built without arguments and still finds this entry for "Nix", so its default
    // prefix is "Allocator".
    factory.registerAllocator(std::string("AllocatorNix"), new NullAllocator());
    EXPECT_EQ(nullptr, factory.allocateObjectForClassname("Nix"));
}

TEST(ObjectFactoryTest, FailedTypeTestDoesNotLeak) {
    ObjectFactory factory;
    factory.registerAllocator("AllocatorPlain", new PlainAllocator());
    // The holder frees the object even though the cast below yields null. With only the cast
    // result at hand there would be no pointer left to delete it through.
    BaseIntrusivePtr<BaseObject> object(factory.allocateObjectForClassname("Plain"));
    EXPECT_EQ(nullptr, dynamic_cast<XMLConfigComponent*>(object.get()));
}

TEST(ObjectFactoryTest, ReplacingKeepsFirstAllocatorAlive) {
    int deletions = 0;
    // Lives on the stack, so a delete by the factory would be an error. It is replaced before the
    // factory ends, and the factory must not delete what it replaces: that allocator belongs to
    // the caller again.
    CountingAllocator first(1, nullptr);
    {
        ObjectFactory factory;
        factory.registerAllocator("AllocatorWidget", &first);
        factory.registerAllocator("AllocatorWidget", new CountingAllocator(2, &deletions));
        BaseIntrusivePtr<BaseObject> object(factory.allocateObjectForClassname("Widget"));
        EXPECT_EQ(2, dynamic_cast<Widget*>(object.get())->m_kind);
        EXPECT_EQ(0, first.m_allocations);
    }
    EXPECT_EQ(1, deletions); // the second one, owned by the factory
    BaseIntrusivePtr<BaseObject> stillWorks(first.allocate());
    EXPECT_NE(nullptr, stillWorks.get());
}

TEST(ObjectFactoryTest, UnregisterHandsAllocatorBack) {
    int deletions = 0;
    ObjectFactory factory;
    CountingAllocator* allocator = new CountingAllocator(3, &deletions);
    factory.registerAllocator("AllocatorWidget", allocator);
    ObjectAllocator* out = nullptr;
    // Ownership goes back through the out parameter, and the allocator keeps working without the
    // factory.
    factory.unregisterAllocator("AllocatorWidget", &out);
    EXPECT_EQ(allocator, out);
    EXPECT_EQ("Unable to find allocator for class: AllocatorWidget", reasonOf(factory, "Widget"));
    BaseIntrusivePtr<BaseObject> object(out->allocate());
    EXPECT_EQ(3, dynamic_cast<Widget*>(object.get())->m_kind);
    // For a name that is no longer registered, out is set to null and does not keep its old value.
    factory.unregisterAllocator("AllocatorWidget", &out);
    EXPECT_EQ(nullptr, out);
    // The test has to delete the allocator itself. The count of 1 shows that this is the only
    // deletion so far.
    delete allocator;
    EXPECT_EQ(1, deletions);
}

TEST(ObjectFactoryTest, UnregisterAllDeletesAndTraces) {
    int deletions = 0;
    ObjectFactory factory;
    factory.registerAllocator("AllocatorA", new CountingAllocator(1, &deletions));
    factory.registerAllocator("AllocatorB", new CountingAllocator(2, &deletions));
    ScopedLogCapture capture(Level::Debug);
    factory.unregisterAllAllocators();
    EXPECT_EQ(2, deletions);
    EXPECT_EQ("Unable to find allocator for class: AllocatorA", reasonOf(factory, "A"));
    // Drops what the first call and the failed lookup have logged, so that the two records
    // expected below come from the second call alone.
    capture.sink().clear();
    // An empty factory accepts the call and still writes its ENTER and LEAVE lines.
    factory.unregisterAllAllocators();
    const auto& records = capture.sink().records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("ENTER: ObjectFactory::unregisterAllAllocators", records[0].line);
    EXPECT_EQ("LEAVE: ObjectFactory::unregisterAllAllocators", records[1].line);
}

TEST(XMLConfigComponentTest, DefaultsAndSharedParameters) {
    BaseIntrusivePtr<XMLConfigComponent> component(new XMLConfigComponent());
    EXPECT_EQ("**unbekannt**", component->getName());
    EXPECT_EQ(0, component->getTypeCode());
    BaseIntrusivePtr<SimplyTypedMap> first;
    BaseIntrusivePtr<SimplyTypedMap> second;
    component->getParameters(first);
    component->getParameters(second);
    ASSERT_FALSE(first.isNull());
    // Without setParameters() the component supplies an empty map and hands out the same one each
    // time, so a change by one caller is seen by the others.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(0u, first->getSize());

    BaseIntrusivePtr<SimplyTypedMap> given(new SimplyTypedMap());
    component->setParameters(given);
    component->getParameters(second);
    // The component holds the given map itself, not a copy, and getParameters() replaces what
    // second pointed to before.
    EXPECT_EQ(given.get(), second.get());
    component->setName("finder");
    component->setTypeCode(4);
    EXPECT_EQ("finder", component->getName());
    EXPECT_EQ(4, component->getTypeCode());
}

TEST(XMLConfigComponentTest, ConstantsHaveTheirTexts) {
    EXPECT_STREQ("pdf", vemo::print::KOMPONENTEN_AUSGABETYP_PDF);
    EXPECT_STREQ("xml", vemo::print::KOMPONENTEN_AUSGABETYP_XML);
    EXPECT_STREQ("swhersteller", vemo::print::KOMPONENTEN_CLIENT_SOFTWAREHERSTELLER);
    EXPECT_STREQ("server", vemo::print::KOMPONENTEN_CLIENT_SERVER);
}

TEST(ParameterTweakerTest, WithoutOverridesOnlyHandsMapOver) {
    vemo::print::util::ParameterTweaker tweaker("t");
    BaseIntrusivePtr<XMLConfigComponent> component(new XMLConfigComponent());
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setIntVariable("n", 1);
    // With no override set, the component receives the very map passed in, with its one entry.
    tweaker.tweakParameters(map, component.get());
    BaseIntrusivePtr<SimplyTypedMap> held;
    component->getParameters(held);
    EXPECT_EQ(map.get(), held.get());
    EXPECT_EQ(1u, held->getSize());
    EXPECT_EQ("t", tweaker.getName());
}

TEST(ParameterTweakerTest, OverridesReplaceEntriesOfAnyType) {
    vemo::print::util::ParameterTweaker tweaker("t");
    tweaker.setParameterOverride("n", "zehn");
    tweaker.setParameterOverride("neu", "x");
    // A second override for the same name replaces the first, so "y" is expected.
    tweaker.setParameterOverride("neu", "y");
    BaseIntrusivePtr<XMLConfigComponent> component(new XMLConfigComponent());
    BaseIntrusivePtr<SimplyTypedMap> map(new SimplyTypedMap());
    map->setIntVariable("n", 10);
    map->setStringVariable("bleibt", "b");
    // The overrides are written into the passed map itself, so the caller sees them too. The
    // integer n becomes the string "zehn", neu is added and bleibt stays, which makes three
    // entries.
    tweaker.tweakParameters(map, component.get());
    std::string value;
    EXPECT_TRUE(map->getStringVariable("n", value));
    EXPECT_EQ("zehn", value);
    EXPECT_TRUE(map->getStringVariable("neu", value));
    EXPECT_EQ("y", value);
    EXPECT_TRUE(map->getStringVariable("bleibt", value));
    EXPECT_EQ(3u, map->getSize());
}

TEST(ObjectFactoryTest, GlobalFactoryIsNullUntilStartUp) {
    // Holds as long as no code in this test program sets the global. A test that does so has to
    // set it back to null.
    EXPECT_EQ(nullptr, objectFactory);
}

} // namespace
