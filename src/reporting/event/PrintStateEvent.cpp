#include "reporting/event/PrintStateEvent.h"

namespace vemo {
namespace print {
namespace reporting {
namespace event {

PrintStateEvent::PrintStateEvent(druckphase_t phase, const std::string& beschreibung, int prozentFertig)
    : m_phase(phase), m_beschreibung(beschreibung),
      m_prozentFertig(static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned>(prozentFertig) & 0xFFFFu))) {}

PrintStateEvent::~PrintStateEvent() {}

PrintStateEvent::druckphase_t PrintStateEvent::getDruckPhase() const { return m_phase; }

std::string PrintStateEvent::getBeschreibung() const { return m_beschreibung; }

int16_t PrintStateEvent::getProzentFertig() const { return m_prozentFertig; }

} // namespace event
} // namespace reporting
} // namespace print
} // namespace vemo
