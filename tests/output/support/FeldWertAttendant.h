// Attendant double of the end-to-end runs: at the beginning of every field
// it publishes the field's value as "feld.wert" and its id as
// "feld.kennung" in the field's own context, as the business logic's field
// attendants do.
#pragma once

#include "businesslogic/FormatState.h"
#include "data/DataField.h"
#include "formatting/FormatContext.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "output/OutputContextKeys.h"
#include "util/ObjectAllocator.h"

namespace outputtest {

class FeldWertAttendant : public IteratorAttendant {
public:
    void beginField(FormatState* state, field_instance_t*, DataField* field) override {
        if (state == nullptr || field == nullptr) {
            return;
        }
        BaseIntrusivePtr<FormatContext> local = state->getFormatContextOfScope(FormatState::VARIABLE_SCOPE_LOCAL);
        local->variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, field->getWert());
        local->variables->setStringVariable("feld.kennung", field->getId());
    }
};

class AllocatorFeldWertAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new FeldWertAttendant(); }
};

} // namespace outputtest
