/*
 * Keeps the changing data of one engine run, above all the stack of contexts. Each new context
 * takes its parent from the front of the stack before it becomes the front itself, so pushes and
 * pops must be paired for nesting to stay right.
 */
#include "formatting/FormatEngineState.h"

#include "businesslogic/FormatState.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataField.h"
#include "output/OutputNode.h"
#include "util/PrintLog.h"

FormatEngineState::FormatEngineState(std::string& unterfallartCode)
    : status(1),
      unterfallart(unterfallartCode),
      pageDescriptionRoot(nullptr),
      formatState(nullptr),
      contextCounter(0),
      attendantVariableMissing(false) {
    // Created in the body, when the other members are already initialised, because it receives a
    // pointer to this object.
    formatState = new FormatState(this);
}

FormatEngineState::~FormatEngineState() {
    delete formatState;
    formatState = nullptr;
}

bool FormatEngineState::getDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& out) {
    out = dataItemSet;
    return !out.isNull();
}

void FormatEngineState::setDataItemSet(BaseIntrusivePtr<AbstractDataItemSet>& set) { dataItemSet = set; }

BaseIntrusivePtr<FormatContext> FormatEngineState::newAndPushContext(std::string name, bool inherit) {
    VEMOPRINT_TRACE_ENTER("FormatEngineState::newAndPushContext");
    // Raised before use, so the first id is 1. After two pushes and a pop the next context gets 3,
    // not 2.
    ++contextCounter;
    // Read before the push; afterwards the front would be the new context itself. The first
    // context has a null parent.
    FormatContext* parent = contextStack.empty() ? nullptr : contextStack.front().get();
    BaseIntrusivePtr<FormatContext> context(new FormatContext(name, contextCounter, parent));
    if (inherit) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Merging entries..."));
        context->addModifyEntries(parent);
    }
    contextStack.push_front(context);
    VEMOPRINT_TRACE_LEAVE("FormatEngineState::newAndPushContext");
    return context;
}

void FormatEngineState::popContext() {
    if (!contextStack.empty()) {
        contextStack.pop_front();
    }
}

void FormatEngineState::setAttachment(const std::string& key, BaseIntrusivePtr<BaseObject> object) {
    attachments[key] = object;
}
