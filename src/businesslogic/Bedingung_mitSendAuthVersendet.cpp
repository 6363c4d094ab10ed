/*
 * Checks two entries of the global variables, the transmission date and the signed flag, to tell
 * whether the case was sent with authentication. The field being printed plays no part.
 */
#include "businesslogic/Bedingung_mitSendAuthVersendet.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::BaseFixation;

Bedingung_mitSendAuthVersendet::Bedingung_mitSendAuthVersendet() {}

Bedingung_mitSendAuthVersendet::~Bedingung_mitSendAuthVersendet() {}

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_mitSendAuthVersendet::evaluate");
    bool result = false;
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getGlobalsWithService(state, vars)) {
        return false;
    }
    std::string signiert;
    // The date only has to exist, its value is not looked at. A missing flag is not logged and
    // gives false, as does a flag other than "ja".
    result = vars->hasEntry(BaseFixation::EXPORT_meta_datenuebermittlung_datum) &&
             vars->getPrintedStringVariable(BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, signiert) &&
             signiert == BaseFixation::EXPORT_WERT_JA;
    VEMOPRINT_TRACE_LEAVE("Bedingung_mitSendAuthVersendet::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_mitSendAuthVersendet::allocate() { return new Bedingung_mitSendAuthVersendet(); }
