// Renderer double: for every item of a StubTemplate root it opens an
// inheriting context named after the item id, sets "wert" from the item's
// value property, hangs a COMPLEX node over a snapshot under the current root
// output node and closes the context again. On request it fails half-way,
// leaving a context and an output node open, with a std::exception or with
// a non-standard exception.
#pragma once

#include "EventLog.h"
#include "StubTemplate.h"

#include "formatting/FormatAbstractTemplateRenderer.h"
#include "formatting/FormatContext.h"
#include "formatting/FormatEngineState.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "util/ObjectAllocator.h"

#include <stdexcept>
#include <string>

namespace enginedoubles {

class RecordingTemplateRenderer : public FormatAbstractTemplateRenderer {
public:
    enum failure_t { NO_FAILURE, THROW_STD, THROW_OTHER };
    failure_t failure = NO_FAILURE;
    size_t attendantsSeen = 0;
    int renderCalls = 0;

    bool renderTemplate(BaseIntrusivePtr<template_t> root, BaseIntrusivePtr<FormatEngineState> state,
                        BaseIntrusivePtr<FormatAbstractFinder>) override {
        testEventLog().push_back("renderer.renderTemplate");
        ++renderCalls;
        attendantsSeen = attendants.size();
        if (failure != NO_FAILURE) {
            state->newAndPushContext("halfOpen", true);
            BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(state->contextStack.front()));
            state->outputNodes.push_front(new OutputNode(snapshot, OutputNode::COMPLEX));
            if (failure == THROW_STD) {
                throw std::runtime_error("Renderer kaputt");
            }
            throw 7;
        }
        StubTemplate* stub = dynamic_cast<StubTemplate*>(root.get());
        if (stub == nullptr) {
            return false;
        }
        for (size_t i = 0; i < stub->items.size(); ++i) {
            BaseIntrusivePtr<FormatContext> context =
                state->newAndPushContext(stub->items[i]->getId()->toString(), true);
            std::string value;
            stub->items[i]->getPropertyAsString("property.feld.wert", value);
            context->variables->setStringVariable("wert", value);
            BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(context));
            state->outputNodes.front()->children.push_back(new OutputNode(snapshot, OutputNode::COMPLEX));
            state->popContext();
        }
        return true;
    }
};

class AllocatorRecordingTemplateRenderer : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new RecordingTemplateRenderer(); }
};

} // namespace enginedoubles
