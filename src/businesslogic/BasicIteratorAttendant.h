// Base of the tax-kind attendants: fills the variables every field and
// printout needs while the renderer walks the template tree.
//
// Contract: as IteratorAttendant; never registered by itself. The hooks
// write into the local scope of the instance they are called for:
// beginPrintout "vordrucknr" and "vordruck.name", beginMultiBlock the
// multiple-entry index, beginSubArea the sub-area number, beginField the
// field variables ("feld.sbkey", "feld.sb", "feld.wert", "feld.kz",
// "feld.kzwert") and, for the first field of a block (beginBlock and
// beginMultiBlock set the marker), "haru.platzDavor". Missing scopes or
// services are logged and leave the scope as it was; exceptions of the
// variable store or the host pass through. Subclasses call getVariables,
// formatiereWerte, mapRechtsform and beginField of this class directly.
// The texts returned are ISO-8859-15 and belong to the caller.
#pragma once

#include "businesslogic/FormatState.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "util/BaseIntrusivePtr.h"
#include "util/PrintLog.h"

#include <string>

class DataField;
class FormatStateVariables;

class BasicIteratorAttendant : public IteratorAttendant {
public:
    static const std::string ANREICHERUNG_MZIBEREICH_AKTUELLERMZI;      // "mzibereich.aktuellerMZI"
    static const std::string ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB; // "untersachbereich.aktuellerUSB"

    BasicIteratorAttendant();
    ~BasicIteratorAttendant() override;

    void beginBlock(FormatState* state, group_instance_t* instance) override;
    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void beginPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck) override;
    void beginSubArea(FormatState* state, group_instance_t* instance, unsigned int subArea) override;
    void beginMultiBlock(FormatState* state, group_instance_t* instance, int mzi) override;

    // Display text and Kennzahl text of the field's value, by its host field
    // format (the string format when it has none).
    virtual void formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field, std::string& anzeigeText,
                                 std::string& kennzahlText);
    // Legal-form text of the code in the field's value, or "Schl\374ssel unbekannt".
    virtual std::string mapRechtsform(BaseIntrusivePtr<DataField> field);
    // Religion text of the code in the field's value for the case's year;
    // empty without data-set service or tax case.
    virtual std::string mapReligion(FormatState* state, BaseIntrusivePtr<DataField> field);

    // The data-set service of the state; false (FATAL line) when missing.
    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
        static const std::string name("DataSetServiceVEmOData");
        if (state != nullptr && state->getService<DataSetServiceVEmODataImpl>(name, service)) {
            return true;
        }
        VEMOPRINT_LOG_FATAL(512, "Kann Service %s zum Zugriff auf VEmOData nicht auffinden - wird ignoriert",
                            name.c_str());
        return false;
    }

    // The variable store of the scope; false (FATAL line) when missing.
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& variables) {
        if (state != nullptr && state->getVariables(variables, scope)) {
            return true;
        }
        VEMOPRINT_LOG_FATAL(512, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - wird "
                                 "ignoriert!",
                            static_cast<unsigned int>(scope));
        return false;
    }

    // The period text of the tax case; "" without service or case.
    std::string getVZ(FormatState* state);
    // Marks the next field of the viewed context as the first of its block.
    void markiereAnfangAbsatz(BaseIntrusivePtr<FormatStateVariables> variables) const;
};
