// Keeps the progress listeners of one print API and fires events at them.
//
// Contract: listeners are held by counted references in registration order;
// one object is registered at most once (object identity). add/remove answer
// false with an ERROR line for a null or duplicate listener, or one that is
// not registered. Firing calls every listener front to back; an exception of
// a listener ends the firing and passes to the caller. The destructor
// releases every listener. One thread at a time.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

#include <vemo/print/DruckStatusBeobachter.h>

#include <list>
#include <string>

namespace vemo {
namespace print {
namespace reporting {
namespace event {
class PrintStateEvent;
}
namespace listener {
class PrintStateListener;
}

namespace observable {

class PrintStateObservable : public BaseObject {
public:
    typedef BaseIntrusivePtr<vemo::print::reporting::listener::PrintStateListener> listener_ptr_t;
    typedef BaseIntrusivePtr<vemo::print::reporting::event::PrintStateEvent> event_ptr_t;

    PrintStateObservable();
    ~PrintStateObservable() override;
    PrintStateObservable(const PrintStateObservable&) = delete;
    PrintStateObservable& operator=(const PrintStateObservable&) = delete;

    virtual bool addPrintStateListener(listener_ptr_t& listener);
    virtual bool removePrintStateListener(listener_ptr_t& listener);
    virtual void firePrintStateChanged(event_ptr_t& event) const;
    virtual void firePrintStateChanged(vemo::print::DruckStatusBeobachter::druckphase_t phase,
                                       std::string beschreibung, int prozentFertig) const;

    size_t getListenerCount() const { return m_listeners.size(); }

private:
    void fire(event_ptr_t& event) const;

    std::list<listener_ptr_t> m_listeners;
};

} // namespace observable
} // namespace reporting
} // namespace print
} // namespace vemo
