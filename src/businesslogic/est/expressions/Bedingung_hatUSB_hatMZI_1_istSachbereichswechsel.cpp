/*
 * Answers a page condition that combines three inherited tests on the field being printed and the
 * current state. The field is fetched once and handed to the tests in its two forms, as DataField
 * and as DataItemDataField.
 */
#include "businesslogic/est/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace est {
namespace expressions {

Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel() {}

Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::~Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel() {}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state,
                                                                std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate");
    bool result = false;
    BaseIntrusivePtr<DataField> field;
    BaseIntrusivePtr<DataItemDataField> itemField;
    // No current item field means false, before any of the tests runs.
    if (!getCurrentItemField(state, field, itemField)) {
        return false;
    }
    // All three must hold, and evaluation stops at the first that fails: if hatMZI_1 is false,
    // neither the Sachbereich change nor the Untersachbereich is looked at. The change test gets
    // only the state, not the field.
    result = hatMZI_1(field) && istSachbereichswechsel(state) && hatUntersachbereich(itemField);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel::allocate() {
    return new Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel();
}

} // namespace expressions
} // namespace est
} // namespace businesslogic
} // namespace print
} // namespace vemo
