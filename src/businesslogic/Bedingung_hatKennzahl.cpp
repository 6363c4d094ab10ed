/*
 * Answers whether the current field has a Kennzahl by chaining the base class lookup and its
 * hatKennzahl test.
 */
#include "businesslogic/Bedingung_hatKennzahl.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

Bedingung_hatKennzahl::Bedingung_hatKennzahl() {}

Bedingung_hatKennzahl::~Bedingung_hatKennzahl() {}

bool Bedingung_hatKennzahl::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatKennzahl::evaluate");
    bool result = false;
    BaseIntrusivePtr<FormatStateVariables> vars;
    BaseIntrusivePtr<DataField> field;
    // The variables are not read afterwards, but the condition is false when they cannot be
    // reached.
    if (!getGlobalsAndCurrentField(state, vars, field)) {
        return false;
    }
    // The field may be empty here; hatKennzahl answers false for that.
    result = hatKennzahl(field);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatKennzahl::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatKennzahl::allocate() { return new Bedingung_hatKennzahl(); }
