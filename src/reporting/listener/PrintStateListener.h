// Receiver of the progress events of a PrintStateObservable.
//
// Contract: printStateChanged is called once per fired event, in the order
// of registration, with an event that lives for the call only. Held by
// BaseIntrusivePtr; an exception thrown here ends the firing and reaches
// the code that fired.
#pragma once

#include "util/BaseObject.h"

namespace vemo {
namespace print {
namespace reporting {
namespace event {
class PrintStateEvent;
}

namespace listener {

class PrintStateListener : public BaseObject {
public:
    PrintStateListener();
    ~PrintStateListener() override;

    virtual void printStateChanged(vemo::print::reporting::event::PrintStateEvent* event) = 0;
};

} // namespace listener
} // namespace reporting
} // namespace print
} // namespace vemo
