/*
 * Puts the element and component doubles behind an object factory that can stand in for the global
 * one. Allocators are registered under "Allocator" plus the class name, so a description that
 * names TestKomponente is served by the entry AllocatorTestKomponente. Both guards save the global
 * pointer when constructed and write it back when destroyed, so nested guards have to end in the
 * reverse order of their construction.
 */
#include "DescriptionTestDoubles.h"

#include "util/ObjectAllocator.h"

namespace desctest {

TestPlatzierbar::TestPlatzierbar(const std::string& tagName) : XDBase(tagName), XDBasePlaceable(this) {}

int KeineKomponente::liveInstances = 0;

KeineKomponente::KeineKomponente() { ++liveInstances; }

KeineKomponente::~KeineKomponente() { --liveInstances; }

namespace {

template <class T>
class AllocatorOf : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new T(); }
};

class NullAllocator : public ObjectAllocator {
public:
    BaseObject* allocate() override { return nullptr; }
};

} // namespace

ScopedTestObjectFactory::ScopedTestObjectFactory()
    : m_factory(new ObjectFactory("Allocator")), m_previous(objectFactory) {
    m_factory->registerAllocator("AllocatorTestPlatzierbar", new AllocatorOf<TestPlatzierbar>());
    m_factory->registerAllocator("AllocatorTestZweitesElement", new AllocatorOf<TestZweitesElement>());
    m_factory->registerAllocator("AllocatorTestKomponente", new AllocatorOf<TestKomponente>());
    m_factory->registerAllocator("AllocatorTestAndereKomponente", new AllocatorOf<TestAndereKomponente>());
    m_factory->registerAllocator("AllocatorKeineKomponente", new AllocatorOf<KeineKomponente>());
    m_factory->registerAllocator("AllocatorLeer", new NullAllocator());
    objectFactory = m_factory;
}

ScopedTestObjectFactory::~ScopedTestObjectFactory() {
    // The global is switched back before the delete, so it is not left pointing at the destroyed
    // factory.
    objectFactory = m_previous;
    delete m_factory;
}

ScopedNoObjectFactory::ScopedNoObjectFactory() : m_previous(objectFactory) { objectFactory = nullptr; }

ScopedNoObjectFactory::~ScopedNoObjectFactory() { objectFactory = m_previous; }

} // namespace desctest
