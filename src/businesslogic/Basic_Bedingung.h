// Base of the tax-specific template conditions: the checks they share on
// the format state and the field being printed.
//
// Contract: stateless; a condition may be evaluated any number of times for
// any field. The checks log their failures (FATAL for a missing service or
// variable store, ERROR for a field that is no DataItemDataField, DEBUG
// otherwise) and answer false; they never change a variable, the field or
// the state, and never throw of their own.
#pragma once

#include "businesslogic/FormatState.h"
#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "util/BaseIntrusivePtr.h"

class DataField;
class DataItemDataField;
class DataSetServiceVEmODataImpl;
class FormatStateVariables;

class Basic_Bedingung : public vemo::print::formatting::finder::FormatConditionalAssignmentPredicate {
public:
    Basic_Bedingung();
    ~Basic_Bedingung() override;

    // The service "DataSetServiceVEmOData" of the state.
    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceVEmODataImpl>& out);
    // The variables of scope (1 global, 2 local).
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& out);
    // The field exists and has a Kennzahl.
    bool hatKennzahl(BaseIntrusivePtr<DataField> field);
    // The field exists and its MZI is 1.
    bool hatMZI_1(BaseIntrusivePtr<DataField> field);
    // The field exists and has an Untersachbereich.
    bool hatUntersachbereich(BaseIntrusivePtr<DataItemDataField> field);
    // A new Sachbereich begins with the current field: it has one and the
    // global "letzter sachbereich" is absent or differs.
    bool istSachbereichswechsel(FormatState* state);

protected:
    // The current field (may be empty); false without service.
    bool getCurrentField(FormatState* state, BaseIntrusivePtr<DataField>& field);
    // The current field and the same as a DataItemDataField; false without
    // service or when it is none (an ERROR line then).
    bool getCurrentItemField(FormatState* state, BaseIntrusivePtr<DataField>& field,
                             BaseIntrusivePtr<DataItemDataField>& itemField);
    // The global variables, then the current field; false when either lookup fails.
    bool getGlobalsAndCurrentField(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& vars,
                                   BaseIntrusivePtr<DataField>& field);
    // The global variables, then the service; false when either lookup fails.
    bool getGlobalsWithService(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& vars);
};
