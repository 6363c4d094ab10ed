#include "util/ObjectFactory.h"

#include "util/IllegalArgumentException.h"
#include "util/PrintLog.h"

ObjectFactory* objectFactory = nullptr;

ObjectFactory::ObjectFactory(const std::string& prefix) : m_prefix(prefix) {}

ObjectFactory::~ObjectFactory() {
    unregisterAllAllocators();
}

BaseObject* ObjectFactory::allocateObject(const std::string& name) {
    std::map<std::string, ObjectAllocator*>::const_iterator it = m_registry.find(name);
    if (it == m_registry.end() || it->second == nullptr) {
        throw IllegalArgumentException(
            vemo::util::getFormattedString(1024, "Unable to find allocator for class: %s", name.c_str()), __FILE__,
            __LINE__);
    }
    ObjectAllocator* allocator = it->second;
    BaseObject* object = allocator->allocate();
    if (object != nullptr) {
        object = allocator->postAllocate(object);
    }
    return object;
}

BaseObject* ObjectFactory::allocateObject(const char* name) {
    return allocateObject(std::string(name != nullptr ? name : ""));
}

BaseObject* ObjectFactory::allocateObjectForClassname(const std::string& className) {
    return allocateObject(m_prefix + className);
}

void ObjectFactory::registerAllocator(std::string name, ObjectAllocator* allocator) {
    m_registry[name] = allocator;
}

void ObjectFactory::registerAllocator(const char* name, ObjectAllocator* allocator) {
    registerAllocator(std::string(name != nullptr ? name : ""), allocator);
}

void ObjectFactory::unregisterAllocator(const char* name, ObjectAllocator** out) {
    ObjectAllocator* found = nullptr;
    std::map<std::string, ObjectAllocator*>::iterator it = m_registry.find(std::string(name != nullptr ? name : ""));
    if (it != m_registry.end()) {
        found = it->second;
        m_registry.erase(it);
    }
    if (out != nullptr) {
        *out = found;
    }
}

void ObjectFactory::unregisterAllAllocators() {
    VEMOPRINT_TRACE_ENTER("ObjectFactory::unregisterAllAllocators");
    for (std::map<std::string, ObjectAllocator*>::iterator it = m_registry.begin(); it != m_registry.end(); ++it) {
        if (it->second == nullptr) {
            continue;
        }
        try {
            delete it->second;
        } catch (...) {
            VEMOPRINT_LOG_ERROR(1024, "Fehler beim Entfernen des Allocators mit Namen=\"%s\" - wird ignoriert",
                                it->first.c_str());
        }
        it->second = nullptr;
    }
    m_registry.clear();
    VEMOPRINT_TRACE_LEAVE("ObjectFactory::unregisterAllAllocators");
}
