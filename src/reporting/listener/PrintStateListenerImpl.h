// Listener that forwards each progress event to one host observer.
//
// Contract: the observer is borrowed (never deleted) and must outlive the
// listener's registration. Whatever the observer throws is logged at ERROR
// and swallowed; a missing observer or event is logged and ignored.
#pragma once

#include "reporting/listener/PrintStateListener.h"

#include <vemo/print/DruckStatusBeobachter.h>

namespace vemo {
namespace print {
namespace reporting {
namespace listener {

class PrintStateListenerImpl : public PrintStateListener {
public:
    explicit PrintStateListenerImpl(vemo::print::DruckStatusBeobachter* beobachter);
    ~PrintStateListenerImpl() override;

    void printStateChanged(vemo::print::reporting::event::PrintStateEvent* event) override;

private:
    vemo::print::DruckStatusBeobachter* m_beobachter;
};

} // namespace listener
} // namespace reporting
} // namespace print
} // namespace vemo
