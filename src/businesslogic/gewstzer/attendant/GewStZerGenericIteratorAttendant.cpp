/*
 * Sends the formatting of every field directly to BasicIteratorAttendant, past any formatting of
 * the income-tax attendant in between.
 */
#include "businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"

GewStZerGenericIteratorAttendant::GewStZerGenericIteratorAttendant() {}

GewStZerGenericIteratorAttendant::~GewStZerGenericIteratorAttendant() {}

void GewStZerGenericIteratorAttendant::formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field,
                                                       std::string& wert, std::string& kzwert) {
    // The qualified name is needed: an unqualified call would enter this override again without
    // end.
    BasicIteratorAttendant::formatiereWerte(state, field, wert, kzwert);
}
