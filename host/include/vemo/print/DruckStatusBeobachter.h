// Progress observer of a print request (stand-in), implemented by the host.
//
// Contract: the component calls druckStatusGeaendert on the host's thread
// with the phase, its German description and the completion percentage; the
// observer is borrowed for one request and never deleted by the component.
// An exception thrown by the observer is logged and swallowed.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace print {

class VEMOHOST_API DruckStatusBeobachter {
public:
    enum druckphase_t {
        DRUCKPHASE_LESEN_DER_DATEN = 1,
        DRUCKPHASE_INITIALISIERUNG = 2,
        DRUCKPHASE_ERZEUGUNG_DER_AUSGABE = 3,
        DRUCKPHASE_ABGESCHLOSSEN = 4
    };

    virtual ~DruckStatusBeobachter();
    virtual void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) = 0;
};

} // namespace print
} // namespace vemo
