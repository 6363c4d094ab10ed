/*
 * True for a current field with the MZI 1 that does not begin a new Sachbereich. The second half
 * is the plain negation of the base class test.
 */
#include "businesslogic/Bedingung_hatMZI_1_keinSachbereichswechsel.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

Bedingung_hatMZI_1_keinSachbereichswechsel::Bedingung_hatMZI_1_keinSachbereichswechsel() {}

Bedingung_hatMZI_1_keinSachbereichswechsel::~Bedingung_hatMZI_1_keinSachbereichswechsel() {}

bool Bedingung_hatMZI_1_keinSachbereichswechsel::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatMZI_1_keinSachbereichswechsel::evaluate");
    bool result = false;
    BaseIntrusivePtr<DataField> field;
    if (!getCurrentField(state, field)) {
        return false;
    }
    // A field with the MZI 1 but no Sachbereich gives true, because istSachbereichswechsel answers
    // false for it. The MZI test comes first and spares the second lookup for other fields.
    result = hatMZI_1(field) && !istSachbereichswechsel(state);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatMZI_1_keinSachbereichswechsel::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatMZI_1_keinSachbereichswechsel::allocate() {
    return new Bedingung_hatMZI_1_keinSachbereichswechsel();
}
