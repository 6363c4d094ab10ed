#include "reporting/observable/PrintStateObservable.h"

#include "reporting/event/PrintStateEvent.h"
#include "reporting/listener/PrintStateListener.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace reporting {
namespace observable {

namespace {
const char* const LISTENER_NULL = "PrintStateListener ist NULL - abbruch";
}

PrintStateObservable::PrintStateObservable() {}

PrintStateObservable::~PrintStateObservable() {}

bool PrintStateObservable::addPrintStateListener(listener_ptr_t& listener) {
    if (listener.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(LISTENER_NULL));
        return false;
    }
    for (std::list<listener_ptr_t>::const_iterator it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (!it->isNull() && it->get() == listener.get()) {
            VEMOPRINT_LOGTEXT_ERROR(std::string(
                "Ein PrintStateListener kann nicht mehrfach am gleichen Objekt registriert werden - abbruch"));
            return false;
        }
    }
    m_listeners.push_back(listener);
    VEMOPRINT_LOGTEXT_DEBUG(std::string("PrintStateListener registriert!"));
    return true;
}

bool PrintStateObservable::removePrintStateListener(listener_ptr_t& listener) {
    if (listener.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(LISTENER_NULL));
        return false;
    }
    for (std::list<listener_ptr_t>::iterator it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->get() == listener.get()) {
            m_listeners.erase(it);
            VEMOPRINT_LOGTEXT_DEBUG(std::string("PrintStateListener entfernt!"));
            return true;
        }
    }
    VEMOPRINT_LOGTEXT_ERROR(std::string("Zu entfernender PrintStateListener ist nicht registriert"));
    return false;
}

void PrintStateObservable::fire(event_ptr_t& event) const {
    // A listener may remove itself while it runs: walk a copy.
    const std::list<listener_ptr_t> listeners(m_listeners);
    for (std::list<listener_ptr_t>::const_iterator it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->isNull()) {
            continue;
        }
        listener_ptr_t running(*it);
        running->printStateChanged(event.get());
    }
}

void PrintStateObservable::firePrintStateChanged(event_ptr_t& event) const {
    VEMOPRINT_TRACE_ENTER("PrintStateObservable::firePrintStateChanged");
    fire(event);
    VEMOPRINT_TRACE_LEAVE("PrintStateObservable::firePrintStateChanged");
}

void PrintStateObservable::firePrintStateChanged(vemo::print::DruckStatusBeobachter::druckphase_t phase,
                                                 std::string beschreibung, int prozentFertig) const {
    VEMOPRINT_TRACE_ENTER("PrintStateObservable::firePrintStateChanged");
    event_ptr_t event(new vemo::print::reporting::event::PrintStateEvent(phase, beschreibung, prozentFertig));
    fire(event);
    VEMOPRINT_TRACE_LEAVE("PrintStateObservable::firePrintStateChanged");
}

} // namespace observable
} // namespace reporting
} // namespace print
} // namespace vemo
