/*
 * Checks the path of a print progress event: firePrintStateChanged() hands it to the registered
 * listeners in turn, and PrintStateListenerImpl passes phase, text and percentage on to its
 * DruckStatusBeobachter. The observers write into one shared log, whose order therefore shows the
 * order of delivery. Listeners are reference counted and shared between test and observable, while
 * observers are plain pointers that must outlive their use. Exceptions of an observer are absorbed
 * on the way, but those of a foreign listener reach whoever fired the event.
 */
#include "reporting/event/PrintStateEvent.h"
#include "reporting/listener/PrintStateListenerImpl.h"
#include "reporting/observable/PrintStateObservable.h"

#include <vemo/logger/Logger.h>
#include <vemo/print/DruckStatusBeobachter.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::DruckStatusBeobachter;
using vemo::print::reporting::event::PrintStateEvent;
using vemo::print::reporting::listener::PrintStateListener;
using vemo::print::reporting::listener::PrintStateListenerImpl;
using vemo::print::reporting::observable::PrintStateObservable;

namespace {

typedef PrintStateObservable::listener_ptr_t Listener;

// Records "<tag>:<phase>:<text>:<percent>"; throws on request.
class RecordingBeobachter : public DruckStatusBeobachter {
public:
    // Keeps a reference to the log, which therefore has to outlive the observer.
    RecordingBeobachter(std::vector<std::string>& log, const std::string& tag) : m_log(log), m_tag(tag) {}
    void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) override {
        // Recorded before any throw, so a failing observer still leaves its entry.
        m_log.push_back(m_tag + ":" + std::to_string(phase) + ":" + text + ":" + std::to_string(prozent));
        if (throwStd) {
            throw std::runtime_error("Beobachter kaputt");
        }
        if (throwOther) {
            // An int is no std::exception, so a handler for that class alone would miss it.
            throw 42;
        }
    }
    bool throwStd = false;
    bool throwOther = false;

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

// A listener of another kind that lets its exception through.
class ThrowingListener : public PrintStateListener {
public:
    void printStateChanged(PrintStateEvent*) override { throw std::runtime_error("Listener kaputt"); }
};

// Has the value 1, which is the "1" in the expected log entries.
const DruckStatusBeobachter::druckphase_t PHASE_1 = DruckStatusBeobachter::DRUCKPHASE_LESEN_DER_DATEN;

class PrintStateObservableTest : public ::testing::Test {
protected:
    // Makes a new listener on each call; two calls with one observer give two separate
    // registrations.
    Listener forward(DruckStatusBeobachter* beobachter) { return Listener(new PrintStateListenerImpl(beobachter)); }

    // Declared ahead of the observers because they bind to it on construction. The observable
    // comes last and is therefore destroyed first, while the observers still exist.
    std::vector<std::string> log;
    RecordingBeobachter first{log, "A"};
    RecordingBeobachter second{log, "B"};
    BaseIntrusivePtr<PrintStateObservable> observable{new PrintStateObservable()};
};

} // namespace

TEST_F(PrintStateObservableTest, EventsReachListenersOnceInRegistrationOrder) {
    ScopedLogCapture capture(Level::Debug);
    Listener a = forward(&first);
    Listener b = forward(&second);
    Listener sameObserver = forward(&second);
    EXPECT_TRUE(observable->addPrintStateListener(a));
    EXPECT_TRUE(observable->addPrintStateListener(b));
    // Refused because it is the same listener object; the refusal must add neither a registration
    // nor a reference.
    EXPECT_FALSE(observable->addPrintStateListener(a));
    EXPECT_TRUE(capture.sink().contains(
        Level::Error, "Ein PrintStateListener kann nicht mehrfach am gleichen Objekt registriert werden - abbruch"));
    // Another listener of the same observer is a listener of its own.
    EXPECT_TRUE(observable->addPrintStateListener(sameObserver));
    EXPECT_EQ(3u, capture.sink().count(Level::Debug, "PrintStateListener registriert!"));

    observable->firePrintStateChanged(PHASE_1, "Lesen der Daten", 10);
    // B appears twice because two listeners forward to the second observer.
    EXPECT_EQ((std::vector<std::string>{"A:1:Lesen der Daten:10", "B:1:Lesen der Daten:10", "B:1:Lesen der Daten:10"}),
              log);
    // One reference is the test's, the other the observable's.
    EXPECT_EQ(2, a->getReferenceCount());
}

TEST_F(PrintStateObservableTest, RemovalRefusesNullAndUnknownListenersAndReleasesTheRemovedOne) {
    ScopedLogCapture capture(Level::Debug);
    Listener a = forward(&first);
    Listener none;
    EXPECT_FALSE(observable->addPrintStateListener(none));
    EXPECT_FALSE(observable->removePrintStateListener(none));
    // One line from the refused add and one from the refused removal.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "PrintStateListener ist NULL - abbruch"));
    EXPECT_FALSE(observable->removePrintStateListener(a));
    ASSERT_TRUE(observable->addPrintStateListener(a));
    EXPECT_TRUE(observable->removePrintStateListener(a));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "PrintStateListener entfernt!"));
    // Back to the test's own reference, so the observable let go of its share.
    EXPECT_EQ(1, a->getReferenceCount());
    EXPECT_FALSE(observable->removePrintStateListener(a));
    // Counts the removal before registration and the second removal after the successful one.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Zu entfernender PrintStateListener ist nicht registriert"));
    observable->firePrintStateChanged(PHASE_1, "x", 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PrintStateObservableTest, PercentageKeepsItsLowSixteenBitsWithSign) {
    Listener a = forward(&first);
    observable->addPrintStateListener(a);
    // Values outside -32768 to 32767 wrap by 65536: 70000 - 65536 = 4464, and 32768 becomes
    // -32768. There is no clamping to 0 to 100 either, as -1 shows.
    const struct {
        int given;
        int16_t kept;
    } cases[] = {{70000, 4464}, {-1, -1}, {100, 100}, {65536, 0}, {32768, -32768}};
    for (const auto& c : cases) {
        BaseIntrusivePtr<PrintStateEvent> event(new PrintStateEvent(PHASE_1, "p", c.given));
        EXPECT_EQ(c.kept, event->getProzentFertig()) << c.given;
        // Empties the log so that at(0) below is the entry of this case.
        log.clear();
        observable->firePrintStateChanged(event);
        EXPECT_EQ("A:1:p:" + std::to_string(c.kept), log.at(0));
    }
}

TEST_F(PrintStateObservableTest, ObserverExceptionsAreLoggedAndTheNextListenerStillHearsTheEvent) {
    ScopedLogCapture capture(Level::Debug);
    first.throwStd = true;
    second.throwOther = true;
    RecordingBeobachter third(log, "C");
    Listener a = forward(&first);
    Listener b = forward(&second);
    Listener c = forward(&third);
    observable->addPrintStateListener(a);
    observable->addPrintStateListener(b);
    observable->addPrintStateListener(c);
    EXPECT_NO_THROW(observable->firePrintStateChanged(DruckStatusBeobachter::DRUCKPHASE_ABGESCHLOSSEN,
                                                      "Druckvorgang abgeschlossen!", 100));
    // Both throwing observers and the third one were called.
    EXPECT_EQ(3u, log.size());
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Exception bei der Benachrichtigung eines Listeners - wird "
                                                      "ignoriert. Fehlermeldung: Beobachter kaputt"));
    // The shared beginning of the message matches both failures: the std::exception, whose text is
    // appended, and the thrown int.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Exception bei der Benachrichtigung eines Listeners - wird ignoriert"));
}

TEST_F(PrintStateObservableTest, ListenerOfAnotherKindThatThrowsEndsTheFiring) {
    Listener thrower(new ThrowingListener());
    Listener a = forward(&first);
    observable->addPrintStateListener(thrower);
    observable->addPrintStateListener(a);
    // The thrower is registered first, so the exception leaves the loop before the second listener
    // is called.
    EXPECT_THROW(observable->firePrintStateChanged(PHASE_1, "x", 10), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(PrintStateObservableTest, ListenerWithoutObserverOrEventLogsAndIgnores) {
    ScopedLogCapture capture(Level::Debug);
    // A null observer is accepted at construction and at registration; it is noticed when an event
    // arrives, once per event.
    Listener orphan = forward(nullptr);
    observable->addPrintStateListener(orphan);
    observable->firePrintStateChanged(PHASE_1, "x", 10);
    observable->firePrintStateChanged(PHASE_1, "y", 20);
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "printAPIBeobachter ist NULL - wird ignoriert"));
    Listener a = forward(&first);
    // Called directly, without registration, since the null check under test sits in the listener.
    a->printStateChanged(nullptr);
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Event ist NULL - wird ignoriert"));
    EXPECT_TRUE(log.empty());
}

TEST_F(PrintStateObservableTest, DestroyingTheObservableReleasesItsListenersButNotTheObserver) {
    Listener a = forward(&first);
    observable->addPrintStateListener(a);
    EXPECT_EQ(2, a->getReferenceCount());
    // Drops the fixture's reference, which destroys the observable together with its hold on the
    // listener.
    observable.reset();
    EXPECT_EQ(1, a->getReferenceCount());
    a.reset(); // the observer stays the test's
    // The observer still works after observable and listener are gone; this call makes the single
    // log entry.
    first.druckStatusGeaendert(PHASE_1, "noch da", 1);
    EXPECT_EQ(1u, log.size());
}
