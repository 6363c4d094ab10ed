// One progress report of a print request: phase, description, percentage.
//
// Contract: created per firing and held by BaseIntrusivePtr; immutable. The
// percentage keeps the low 16 bits of the int it was given (signed).
#pragma once

#include "util/BaseObject.h"

#include <vemo/print/DruckStatusBeobachter.h>

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace reporting {
namespace event {

class PrintStateEvent : public BaseObject {
public:
    typedef vemo::print::DruckStatusBeobachter::druckphase_t druckphase_t;

    PrintStateEvent(druckphase_t phase, const std::string& beschreibung, int prozentFertig);
    ~PrintStateEvent() override;

    virtual druckphase_t getDruckPhase() const;
    virtual std::string getBeschreibung() const;
    virtual int16_t getProzentFertig() const;

private:
    druckphase_t m_phase;
    std::string m_beschreibung;
    int16_t m_prozentFertig;
};

} // namespace event
} // namespace reporting
} // namespace print
} // namespace vemo
