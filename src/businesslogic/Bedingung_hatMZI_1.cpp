/*
 * Answers whether the current field has the MZI 1 by passing it from the base class lookup to the
 * hatMZI_1 test.
 */
#include "businesslogic/Bedingung_hatMZI_1.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

Bedingung_hatMZI_1::Bedingung_hatMZI_1() {}

Bedingung_hatMZI_1::~Bedingung_hatMZI_1() {}

bool Bedingung_hatMZI_1::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatMZI_1::evaluate");
    bool result = false;
    BaseIntrusivePtr<DataField> field;
    if (!getCurrentField(state, field)) {
        return false;
    }
    // An empty field, a missing MZI and an MZI other than 1 all give false.
    result = hatMZI_1(field);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatMZI_1::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatMZI_1::allocate() { return new Bedingung_hatMZI_1(); }
