// Helpers for the finder, condition and fixation tests: a global object
// factory for the test's lifetime, an engine state with contexts, and
// conditions built from a parameter list.
#pragma once

#include "businesslogic/FormatState.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngineState.h"
#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectFactory.h"

#include <map>
#include <string>

namespace findertest {

// Installs a fresh global objectFactory and restores the previous one.
class ScopedObjectFactory {
public:
    ScopedObjectFactory() : previous(objectFactory), factory(new ObjectFactory("Allocator")) {
        objectFactory = factory;
    }
    ~ScopedObjectFactory() {
        objectFactory = previous;
        delete factory;
    }
    ScopedObjectFactory(const ScopedObjectFactory&) = delete;
    ScopedObjectFactory& operator=(const ScopedObjectFactory&) = delete;
    ObjectFactory* get() const { return factory; }

private:
    ObjectFactory* previous;
    ObjectFactory* factory;
};

// An engine state whose context stack starts with the root context.
class EngineState {
public:
    explicit EngineState(bool withRoot = true) {
        std::string unterfallart = "ESt";
        state = new FormatEngineState(unterfallart);
        if (withRoot) {
            state->newAndPushContext("_rootContext_", false);
        }
    }
    FormatEngineState* get() const { return state.get(); }
    FormatState* formatState() const { return state->formatState; }
    BaseIntrusivePtr<FormatContext> push(const std::string& name, bool inherit) {
        return state->newAndPushContext(name, inherit);
    }
    BaseIntrusivePtr<FormatContext> root() const { return state->contextStack.back(); }
    BaseIntrusivePtr<FormatContext> current() const { return state->contextStack.front(); }

    BaseIntrusivePtr<FormatEngineState> state;
};

typedef std::map<std::string, std::string> params_t;

template <class T>
BaseIntrusivePtr<vemo::print::formatting::finder::FormatConditionalAssignmentPredicate>
makeCondition(const params_t& parameters) {
    BaseIntrusivePtr<vemo::print::formatting::finder::FormatConditionalAssignmentPredicate> condition(new T());
    condition->setParameters(parameters);
    return condition;
}

} // namespace findertest

#include "support/LogLineSupport.h"

namespace findertest {

using vemo::test::countWithText;
using vemo::test::hasLine;

// Number of lines of that level (traces included at debug level).
inline size_t countLines(const vemo::logger::MemoryLogSink& sink, vemo::logger::Level level) {
    return vemo::test::countLevel(sink, level);
}

} // namespace findertest
