// Registry of allocators by name; creates objects by (class) name.
//
// Contract:
// - The factory owns the registered allocators and deletes them in its
//   destructor (unregisterAllAllocators). registerAllocator replaces an
//   allocator of the same name without deleting it (the caller keeps it).
//   unregisterAllocator hands the allocator back to the caller.
// - allocateObject returns a new object with count 0; the caller owns it and
//   tests its class itself. An unknown name throws IllegalArgumentException
//   "Unable to find allocator for class: <name>".
// - objectFactory: the global factory (prefix "Allocator"), created by
//   init_vemoprint and deleted by finalize_vemoprint; null outside. Test it
//   for null before use. Not thread-safe.
#pragma once

#include "util/BaseObject.h"
#include "util/Export.h"
#include "util/ObjectAllocator.h"

#include <map>
#include <string>

class VEMOPRINT_API ObjectFactory {
public:
    explicit ObjectFactory(const std::string& prefix = "Allocator");
    virtual ~ObjectFactory();

    virtual BaseObject* allocateObject(const std::string& name);
    virtual BaseObject* allocateObject(const char* name);
    // allocateObject(prefix + className)
    virtual BaseObject* allocateObjectForClassname(const std::string& className);
    // name is the full allocator name, prefix included.
    virtual void registerAllocator(std::string name, ObjectAllocator* allocator);
    virtual void registerAllocator(const char* name, ObjectAllocator* allocator);
    virtual void unregisterAllocator(const char* name, ObjectAllocator** out);
    virtual void unregisterAllAllocators();

    const std::string& getPrefix() const { return m_prefix; }

private:
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    std::string m_prefix;
    std::map<std::string, ObjectAllocator*> m_registry;
};

extern VEMOPRINT_API ObjectFactory* objectFactory;
