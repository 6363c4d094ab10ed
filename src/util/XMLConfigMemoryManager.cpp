/*
 * Counts the bytes a parse holds: allocate writes the size in front of the block, and deallocate
 * reads it back to lower the count.
 */
#include "util/XMLConfigMemoryManager.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <new>

namespace {
// Each block carries its size in front, kept at the strictest alignment.
const size_t HEADER = alignof(std::max_align_t) > sizeof(size_t) ? alignof(std::max_align_t) : sizeof(size_t);
} // namespace

XMLConfigMemoryManager::XMLConfigMemoryManager(size_t budget)
    : m_budget(budget), m_inUse(0), m_peak(0), m_exhausted(false) {}

XMLConfigMemoryManager::~XMLConfigMemoryManager() {}

xercesc::MemoryManager* XMLConfigMemoryManager::getExceptionMemoryManager() {
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* XMLConfigMemoryManager::allocate(XMLSize_t size) {
    // Compared as a difference because m_inUse never exceeds m_budget: with a budget of 100 and 70
    // in use, 30 passes and 31 is refused. The HEADER bytes are not counted.
    if (size > m_budget - m_inUse) {
        m_exhausted = true;
        throw xercesc::OutOfMemoryException();
    }
    void* raw = nullptr;
    try {
        raw = ::operator new(size + HEADER);
    } catch (const std::bad_alloc&) {
        // m_exhausted is not set here, as the heap and not the budget is the cause.
        throw xercesc::OutOfMemoryException();
    }
    *static_cast<size_t*>(raw) = size;
    m_inUse += size;
    if (m_inUse > m_peak) {
        m_peak = m_inUse;
    }
    return static_cast<char*>(raw) + HEADER;
}

void XMLConfigMemoryManager::deallocate(void* block) {
    if (block == nullptr) {
        return;
    }
    void* raw = static_cast<char*>(block) - HEADER;
    m_inUse -= *static_cast<size_t*>(raw);
    ::operator delete(raw);
}
