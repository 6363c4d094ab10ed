// Common base of nearly every class: virtual destructor, diagnostic dump and
// a plain (non-atomic) reference count.
//
// Contract: a new object has count 0. Only BaseIntrusivePtr changes the count;
// the first BaseIntrusivePtr that takes an object owns it. Objects built from
// XML (XMLConfigObject) are held by boost::shared_ptr instead and must never be
// put into a BaseIntrusivePtr. Not thread-safe.
#pragma once

#include "util/Export.h"

#include <cstdint>
#include <ostream>

class VEMOPRINT_API BaseObject {
public:
    BaseObject() : m_referenceCount(0) {}
    // A copy is a new object: its count starts at 0.
    BaseObject(const BaseObject&) : m_referenceCount(0) {}
    BaseObject& operator=(const BaseObject&) { return *this; }
    virtual ~BaseObject();

    // Writes "**Dump of class: BaseObject , instance at: <address>**".
    virtual std::ostream& dump(std::ostream& out) const;

    // Current number of BaseIntrusivePtr holders (diagnosis and tests).
    int32_t getReferenceCount() const { return m_referenceCount; }

    // Used by BaseIntrusivePtr only.
    void incrementReferenceCount() { ++m_referenceCount; }
    int32_t decrementReferenceCount() { return --m_referenceCount; }

protected:
    // Writes the dump header "**Dump of class: <className> , instance at: <address>**".
    std::ostream& dumpHeader(std::ostream& out, const char* className) const;

private:
    int32_t m_referenceCount;
};
