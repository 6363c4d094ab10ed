// Memory manager of one XMLConfig parse: hands the Xerces reader memory from
// the global heap and refuses an allocation that would take the bytes in use
// above a fixed budget.
//
// Contract:
// - Created by XMLConfig per parse and handed to
//   XMLReaderFactory::createXMLReader; must outlive the reader it serves.
// - allocate throws xercesc::OutOfMemoryException past the budget (and when
//   the heap itself is exhausted); exhausted() then tells which of the two.
// - Exceptions are allocated from the platform's own manager, so that they may
//   outlive this one.
#pragma once

#include <xercesc/framework/MemoryManager.hpp>

#include <cstddef>

class XMLConfigMemoryManager : public xercesc::MemoryManager {
public:
    explicit XMLConfigMemoryManager(size_t budget);
    ~XMLConfigMemoryManager() override;

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) override;

    size_t getBudget() const { return m_budget; }
    size_t getBytesInUse() const { return m_inUse; }
    size_t getPeakBytes() const { return m_peak; }
    // True once an allocation was refused for the budget.
    bool exhausted() const { return m_exhausted; }

private:
    XMLConfigMemoryManager(const XMLConfigMemoryManager&) = delete;
    XMLConfigMemoryManager& operator=(const XMLConfigMemoryManager&) = delete;

    size_t m_budget;
    size_t m_inUse;
    size_t m_peak;
    bool m_exhausted;
};
