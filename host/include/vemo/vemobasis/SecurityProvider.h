// Manufacturer registry (stand-in).
//
// Manufacturer ids are registered per kind of manufacturer; kind 0
// (HERSTELLER_TEST) holds the ids whose cases count as test cases. The
// registry is process-wide and empty at start; hosts and tests fill it
// with registerHersteller. Not thread-safe.
#pragma once

#include "vemo/HostExport.h"

namespace vemo {
namespace vemobasis {

class VEMOHOST_API SecurityProvider {
public:
    static constexpr int HERSTELLER_TEST = 0;

    SecurityProvider();
    virtual ~SecurityProvider();

    // True when herstellerId is registered under that kind.
    virtual bool isHersteller(int herstellerId, int hersteller) const;

    static void registerHersteller(int herstellerId, int hersteller);
    static void clearHersteller();
};

} // namespace vemobasis
} // namespace vemo
