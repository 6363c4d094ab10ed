// Walk over the field values of a tax case.
//
// Contract: the case hands the iterator out standing on its first field
// value (isValid false when there is none) and owns it: the caller never
// deletes it, and it stays usable as long as the case lives. next() moves
// to the following value; past the last one it does nothing. The getters
// answer for the current value; when isValid is false they answer "" and
// an empty key.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/data/FeldSchluessel.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API SteuerFallFeldWerteIterator {
public:
    virtual ~SteuerFallFeldWerteIterator();
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    virtual std::string getFeldkennung() const = 0;
    virtual FeldSchluessel getFeldSchluessel() const = 0;
    virtual std::string getWert() const = 0;

protected:
    SteuerFallFeldWerteIterator() = default;
    SteuerFallFeldWerteIterator(const SteuerFallFeldWerteIterator&) = delete;
    SteuerFallFeldWerteIterator& operator=(const SteuerFallFeldWerteIterator&) = delete;
};

} // namespace data
} // namespace vemo
