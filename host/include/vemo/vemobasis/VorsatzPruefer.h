// Formal checks of identifiers (stand-in).
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API VorsatzPruefer {
public:
    VorsatzPruefer();
    virtual ~VorsatzPruefer();
    // True for a tax number in the 13-digit unified form: exactly 13
    // decimal digits, the fifth being '0'. No check-digit test.
    virtual bool checkSteuernummerFormal(const std::string& steuernummer) const;
};

} // namespace vemobasis
} // namespace vemo
