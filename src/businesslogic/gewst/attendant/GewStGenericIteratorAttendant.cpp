/*
 * Replaces the value of the legal-form field by its mapped text and leaves other fields to the
 * basic formatting.
 */
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"

#include "data/DataField.h"

namespace {
const char* const FELD_RECHTSFORM = "4000501";
}

GewStGenericIteratorAttendant::GewStGenericIteratorAttendant() {}

GewStGenericIteratorAttendant::~GewStGenericIteratorAttendant() {}

void GewStGenericIteratorAttendant::formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field,
                                                    std::string& wert, std::string& kzwert) {
    // A null field skips the id test and goes on to the base call.
    if (field && field->getId() == FELD_RECHTSFORM) {
        wert = BasicIteratorAttendant::mapRechtsform(field);
        kzwert = wert;
        return;
    }
    // Naming BasicIteratorAttendant bypasses any formatting that EStGenericIteratorAttendant adds.
    BasicIteratorAttendant::formatiereWerte(state, field, wert, kzwert);
}
