// Attendant of the income-tax printouts. On top of BasicIteratorAttendant it
// prints the 26 religion fields as denomination texts, numbers the
// travel-expense entries ("fk0212001.text"), keeps the Sachbereich of the
// last field rendered in the global "letzter sachbereich", and fills the
// additional texts of printouts that occur several times in one case
// ("mehrfachvordruck.*", chosen by the printout element's name and the
// case's year).
//
// Contract: as BasicIteratorAttendant. Missing scopes or services are logged
// and leave the variables as they were.
#pragma once

#include "businesslogic/BasicIteratorAttendant.h"
#include "util/ObjectAllocator.h"

class EStGenericIteratorAttendant : public BasicIteratorAttendant {
public:
    EStGenericIteratorAttendant();
    ~EStGenericIteratorAttendant() override;

    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void endField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void beginPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck) override;
    void formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& anzeigeText,
                         std::string& kennzahlText) override;

    // "fk0212001.text" for the travel-expense field being rendered.
    void reisekostenSubstitution(FormatState* state);
};

class AllocatorEStGenericIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new EStGenericIteratorAttendant(); }
};
