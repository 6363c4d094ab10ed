/*
 * Gives derived fixation classes access to the run's data through its format state: a field's
 * value, the data service or a variable store. exportDataField builds on getDataSetService, so a
 * missing service ends it before any field lookup. All three answer false on failure, and callers
 * must test that before using the pointer they passed in.
 */
#include "formatting/fixations/FormatFixationExternalClass.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

const std::string FormatFixationExternalClass::DATASET_SERVICE_NAME = "DataSetServiceVEmOData";

FormatFixationExternalClass::FormatFixationExternalClass() {}

FormatFixationExternalClass::~FormatFixationExternalClass() {}

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& fieldId, SimplyTypedMap* out,
                                                  const std::string& varName, bool optional,
                                                  const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    // The missing service is logged in the helper, whatever optional says; optional only governs
    // the message for the field below.
    if (!getDataSetService(state, service)) {
        return false;
    }
    BaseIntrusivePtr<DataField> field;
    // The lookup has to come first because it fills field. A null out map takes the same path as a
    // missing field, so optional silences it too.
    if (!service->getDataField(fieldId, field) || field.isNull() || out == nullptr) {
        if (!optional) {
            VEMOPRINT_LOG_ERROR(1024, "Das Feld %s konnte nicht als Variable %s exportiert werden!", fieldId.c_str(),
                                varName.c_str());
        }
        return false;
    }
    out->setLiteralStringVariable(varName, prefix, field->getWert());
    return true;
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service) {
    // The null test must precede the call; a null state and an unknown service share the log line
    // below.
    if (state != nullptr && state->getService<DataSetServiceVEmODataImpl>(DATASET_SERVICE_NAME, service)) {
        return true;
    }
    VEMOPRINT_LOG_FATAL(512, "Kann Service %s zum Zugriff auf VEmOData nicht auffinden - Fixierung wird ignoriert",
                        DATASET_SERVICE_NAME.c_str());
    return false;
}

bool FormatFixationExternalClass::getVariables(FormatState* state, FormatState::variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (state != nullptr && state->getVariables(variables, scope)) {
        return true;
    }
    VEMOPRINT_LOG_FATAL(512,
                        "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - Fixierung wird "
                        "ignoriert!",
                        static_cast<unsigned int>(scope));
    return false;
}
