// Test doubles of the page-description tests: classes that a page description
// names through "registrierklasse" or "komponente", and a guard that installs
// a global object factory knowing them.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDBasePlaceable.h"
#include "util/BaseObject.h"
#include "util/ObjectFactory.h"
#include "util/XMLConfigComponent.h"

#include <string>

namespace desctest {

// A placeable element created by class name ("TestPlatzierbar").
class TestPlatzierbar : public XDBase, public XDBasePlaceable {
public:
    explicit TestPlatzierbar(const std::string& tagName = "TestPlatzierbar");
};

// A second element class ("TestZweitesElement").
class TestZweitesElement : public XDBase {
public:
    explicit TestZweitesElement(const std::string& tagName = "TestZweitesElement") : XDBase(tagName) {}
};

// Components ("TestKomponente", "TestAndereKomponente").
class TestKomponente : public XMLConfigComponent {};
class TestAndereKomponente : public XMLConfigComponent {};

// Neither element nor component ("KeineKomponente"); counts its live instances.
class KeineKomponente : public BaseObject {
public:
    KeineKomponente();
    ~KeineKomponente() override;
    static int liveInstances;
};

// Installs a new global objectFactory with the allocators of the doubles
// (and "Leer", whose allocator returns null); restores the previous one.
class ScopedTestObjectFactory {
public:
    ScopedTestObjectFactory();
    ~ScopedTestObjectFactory();
    ObjectFactory* get() { return m_factory; }

private:
    ScopedTestObjectFactory(const ScopedTestObjectFactory&) = delete;
    ScopedTestObjectFactory& operator=(const ScopedTestObjectFactory&) = delete;
    ObjectFactory* m_factory;
    ObjectFactory* m_previous;
};

// Sets the global objectFactory to null for the guard's lifetime.
class ScopedNoObjectFactory {
public:
    ScopedNoObjectFactory();
    ~ScopedNoObjectFactory();

private:
    ObjectFactory* m_previous;
};

} // namespace desctest
