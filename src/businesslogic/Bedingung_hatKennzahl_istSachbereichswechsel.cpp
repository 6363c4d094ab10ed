/*
 * Combines two base class tests on the current field: it must have a Kennzahl and its Sachbereich
 * must differ from the remembered one. The field is fetched here for the first test only.
 */
#include "businesslogic/Bedingung_hatKennzahl_istSachbereichswechsel.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

Bedingung_hatKennzahl_istSachbereichswechsel::Bedingung_hatKennzahl_istSachbereichswechsel() {}

Bedingung_hatKennzahl_istSachbereichswechsel::~Bedingung_hatKennzahl_istSachbereichswechsel() {}

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatKennzahl_istSachbereichswechsel::evaluate");
    bool result = false;
    BaseIntrusivePtr<DataField> field;
    if (!getCurrentField(state, field)) {
        return false;
    }
    // istSachbereichswechsel takes the state and fetches the current field again, so both tests
    // judge the same field. Without a Kennzahl it is skipped, and the global variables are not
    // needed.
    result = hatKennzahl(field) && istSachbereichswechsel(state);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatKennzahl_istSachbereichswechsel::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatKennzahl_istSachbereichswechsel::allocate() {
    return new Bedingung_hatKennzahl_istSachbereichswechsel();
}
