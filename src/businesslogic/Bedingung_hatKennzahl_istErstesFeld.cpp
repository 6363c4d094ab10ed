/*
 * Recognises the first field with a Kennzahl by a counter in the global variables together with a
 * test of the field itself. The counter is only read here, so it must be up to date before
 * evaluate runs.
 */
#include "businesslogic/Bedingung_hatKennzahl_istErstesFeld.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "output/OutputContextKeys.h"
#include "util/PrintLog.h"

Bedingung_hatKennzahl_istErstesFeld::Bedingung_hatKennzahl_istErstesFeld() {}

Bedingung_hatKennzahl_istErstesFeld::~Bedingung_hatKennzahl_istErstesFeld() {}

bool Bedingung_hatKennzahl_istErstesFeld::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatKennzahl_istErstesFeld::evaluate");
    bool result = false;
    BaseIntrusivePtr<FormatStateVariables> vars;
    BaseIntrusivePtr<DataField> field;
    if (!getGlobalsAndCurrentField(state, vars, field)) {
        return false;
    }
    int nummer = 0;
    // A missing counter gives false without a log line. With counter 1 the field decides; with
    // counter 2 the result is false and hatKennzahl is not called.
    result = vars->findIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, nummer) && nummer == 1 && hatKennzahl(field);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatKennzahl_istErstesFeld::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatKennzahl_istErstesFeld::allocate() {
    return new Bedingung_hatKennzahl_istErstesFeld();
}
