/*
 * Supplies the lookups and field tests that the conditions derived from this class combine in
 * their evaluate methods. A condition first fetches what it needs from the format state through
 * the get methods, then passes the current field to the has-style tests. Results travel in
 * reference parameters, and the bool tells whether they may be used. Nothing is kept between
 * calls, so each answer depends on what the state holds at that moment. Failed lookups are logged
 * here, so callers just return false.
 */
#include "businesslogic/Basic_Bedingung.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "output/OutputContextKeys.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"

Basic_Bedingung::Basic_Bedingung() {}

Basic_Bedingung::~Basic_Bedingung() {}

bool Basic_Bedingung::getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceVEmODataImpl>& out) {
    const std::string& name = FormatFixationExternalClass::DATASET_SERVICE_NAME;
    // The null test has to stay first, since && then skips the call through state. A null state
    // and a service that is not found end in the same FATAL line.
    if (state != nullptr && state->getService<DataSetServiceVEmODataImpl>(name, out)) {
        return true;
    }
    VEMOPRINT_LOG_FATAL(256, "Kann Service %s zum Zugriff auf VEmOData nicht auffinden - Bedingung wird ignoriert",
                        name.c_str());
    return false;
}

bool Basic_Bedingung::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                   BaseIntrusivePtr<FormatStateVariables>& out) {
    if (state != nullptr && state->getVariables(out, scope)) {
        return true;
    }
    VEMOPRINT_LOG_FATAL(256,
                        "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - Bedingung wird "
                        "ignoriert!",
                        static_cast<unsigned int>(scope));
    return false;
}

bool Basic_Bedingung::getCurrentField(FormatState* state, BaseIntrusivePtr<DataField>& field) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return false;
    }
    // Success means only that the service was found. The field may still be empty, so callers must
    // test it before use, as the tests below do.
    service->getCurrentIteratorDataField(field);
    return true;
}

bool Basic_Bedingung::getCurrentItemField(FormatState* state, BaseIntrusivePtr<DataField>& field,
                                          BaseIntrusivePtr<DataItemDataField>& itemField) {
    if (!getCurrentField(state, field)) {
        return false;
    }
    // dynamic_cast yields null for an empty field as well as for one of another type, so both
    // cases reach the ERROR line and return false. In both, field keeps what the lookup gave.
    itemField = dynamic_cast<DataItemDataField*>(field.get());
    if (itemField.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("DataField scheint nicht vom Typ DataItemDataField zu sein!"));
        return false;
    }
    return true;
}

bool Basic_Bedingung::getGlobalsAndCurrentField(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& vars,
                                                BaseIntrusivePtr<DataField>& field) {
    // When the variables are unreachable, && skips the field lookup and field stays untouched.
    return getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, vars) && getCurrentField(state, field);
}

bool Basic_Bedingung::getGlobalsWithService(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& vars) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    // The service is fetched into a local and dropped; only its reachability counts. If that
    // second lookup fails, vars has been fetched already, so the bool decides, not the state of
    // vars.
    return getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, vars) && getDataSetService(state, service);
}

bool Basic_Bedingung::hatKennzahl(BaseIntrusivePtr<DataField> field) {
    VEMOPRINT_TRACE_ENTER("Basic_Bedingung::hatKennzahl");
    // getCurrentField can succeed with an empty field, so this test must come before the first
    // dereference.
    if (field.isNull()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("keine Daten vorhanden"));
        return false;
    }
    if (!field->hasKennzahl()) {
        VEMOPRINT_TRACE_LEAVE("Basic_Bedingung::hatKennzahl");
        return false;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string("eine kennzahl vorhanden "));
    VEMOPRINT_TRACE_LEAVE("Basic_Bedingung::hatKennzahl");
    return true;
}

bool Basic_Bedingung::hatMZI_1(BaseIntrusivePtr<DataField> field) {
    VEMOPRINT_TRACE_ENTER("Basic_Bedingung::hatMZI_1");
    if (field.isNull()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("keine Daten vorhanden"));
        return false;
    }
    // A field without an MZI is turned away before getMzi is read, so the comparison with 1 only
    // sees a value that is present.
    if (!field->hasMzi()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("kein Mzi"));
        return false;
    }
    const bool eins = field->getMzi() == 1;
    if (eins) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Mzi ist 1"));
    }
    VEMOPRINT_TRACE_LEAVE("Basic_Bedingung::hatMZI_1");
    return eins;
}

bool Basic_Bedingung::hatUntersachbereich(BaseIntrusivePtr<DataItemDataField> field) {
    VEMOPRINT_TRACE_ENTER("Basic_Bedingung::hatUntersachbereich");
    if (field.isNull()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("keine Daten vorhanden"));
        return false;
    }
    if (!field->hasUntersachbereich()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("hat kein USB"));
        return false;
    }
    VEMOPRINT_LOGTEXT_DEBUG(std::string("hat USB"));
    VEMOPRINT_TRACE_LEAVE("Basic_Bedingung::hatUntersachbereich");
    return true;
}

// Compares the Sachbereich of the current field with the one remembered in the global variables.
// It only reads that variable, so repeated calls give the same answer until other code updates it.
// False also covers failed lookups, an empty field and a field without Sachbereich; a caller that
// negates the result gets true for those.
bool Basic_Bedingung::istSachbereichswechsel(FormatState* state) {
    VEMOPRINT_TRACE_ENTER("Basic_Bedingung::istSachbereichswechsel");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return false;
    }
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, vars)) {
        return false;
    }
    BaseIntrusivePtr<DataField> field;
    service->getCurrentIteratorDataField(field);
    if (field.isNull()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("keine Daten vorhanden"));
        return false;
    }
    if (!field->hasSachbereich()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Kein aktueller Sachbereich"));
        return false;
    }
    std::string letzter;
    // With nothing remembered yet, the first field that has a Sachbereich counts as a change.
    if (!vars->getPrintedStringVariable(CONTEXT_KEY_LETZTER_SB, letzter)) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Kein vorangangener Sachbereich"));
        return true;
    }
    VEMOPRINT_LOG_DEBUG(128, "Letzter Sachbereich ist=%s", letzter.c_str());
    // Both as printed.
    const std::string aktuell = LiteralText::withoutDropped(field->getSachbereich());
    // With "12" remembered, a current "12" is no change and a current "13" is one. The current
    // value goes through withoutDropped first because the remembered one is read in its printed
    // form; comparing the raw value could report a change between equal areas.
    if (letzter != aktuell) {
        VEMOPRINT_LOG_DEBUG(128, "Aktueller Sachbereich ist=%s", aktuell.c_str());
        return true;
    }
    VEMOPRINT_TRACE_LEAVE("Basic_Bedingung::istSachbereichswechsel");
    return false;
}
