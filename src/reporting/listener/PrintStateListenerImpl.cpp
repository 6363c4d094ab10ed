#include "reporting/listener/PrintStateListenerImpl.h"

#include "reporting/event/PrintStateEvent.h"
#include "util/PrintLog.h"

#include <exception>

namespace vemo {
namespace print {
namespace reporting {
namespace listener {

PrintStateListenerImpl::PrintStateListenerImpl(vemo::print::DruckStatusBeobachter* beobachter)
    : m_beobachter(beobachter) {}

PrintStateListenerImpl::~PrintStateListenerImpl() {}

void PrintStateListenerImpl::printStateChanged(vemo::print::reporting::event::PrintStateEvent* event) {
    VEMOPRINT_TRACE_ENTER("PrintStateListenerImpl::printStateChanged");
    if (m_beobachter == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("printAPIBeobachter ist NULL - wird ignoriert"));
        return;
    }
    if (event == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Event ist NULL - wird ignoriert"));
        return;
    }
    try {
        const vemo::print::DruckStatusBeobachter::druckphase_t phase = event->getDruckPhase();
        const std::string beschreibung = event->getBeschreibung();
        const int prozent = event->getProzentFertig();
        m_beobachter->druckStatusGeaendert(phase, beschreibung, prozent);
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_ERROR(2048,
                            "Exception bei der Benachrichtigung eines Listeners - wird ignoriert. Fehlermeldung: %s",
                            e.what());
    } catch (...) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Exception bei der Benachrichtigung eines Listeners - wird ignoriert"));
    }
    VEMOPRINT_TRACE_LEAVE("PrintStateListenerImpl::printStateChanged");
}

} // namespace listener
} // namespace reporting
} // namespace print
} // namespace vemo
