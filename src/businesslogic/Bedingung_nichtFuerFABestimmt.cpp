/*
 * Decides whether the printout is not the tax office's copy, as counterpart to
 * Bedingung_fuerFABestimmt. With a known non-server mode, a print mode and a signed flag, the two
 * give opposite answers; in server mode both are false, so neither can replace the other by
 * negation.
 */
#include "businesslogic/Bedingung_nichtFuerFABestimmt.h"

#include "PrintAPIConstants.h"
#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::BaseFixation;

namespace {
const int DRUCKMODUS_LIVE = 2;
} // namespace

Bedingung_nichtFuerFABestimmt::Bedingung_nichtFuerFABestimmt() {}

Bedingung_nichtFuerFABestimmt::~Bedingung_nichtFuerFABestimmt() {}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_nichtFuerFABestimmt::evaluate");
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getGlobalsWithService(state, vars)) {
        return false;
    }
    std::string modus;
    if (!vars->getPrintedStringVariable(BaseFixation::EXPORT_SCHLUESSEL_BETRIEBSMODUS, modus) ||
        modus == BaseFixation::EXPORT_WERT_BETRIEBSMODUS_UNKNOWN) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert "
                                            "bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist"));
        return false;
    }
    bool result = false;
    int druckModus = 0;
    std::string signiert;
    // Server mode is settled before the other values are read, so they cannot turn the result to
    // true.
    if (modus == BaseFixation::EXPORT_WERT_BETRIEBSMODUS_SERVER) {
        result = false;
    } else if (vars->getIntVariable(VEMOPRINT_CONTEXT_PRINT_MODE, druckModus) && druckModus != DRUCKMODUS_LIVE) {
        // Another print mode is enough, and the signed flag is not read. A missing print mode does
        // not end here but falls through to the flag.
        result = true;
    } else if (!vars->getPrintedStringVariable(BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, signiert)) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Es liegt keine Information vor, ob der Steuerfall signiert ist - wird "
                                            "ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist"));
    } else {
        // Reached with print mode 2 or none at all: "ja" gives true, another value false.
        result = signiert == BaseFixation::EXPORT_WERT_JA;
    }
    VEMOPRINT_TRACE_LEAVE("Bedingung_nichtFuerFABestimmt::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_nichtFuerFABestimmt::allocate() { return new Bedingung_nichtFuerFABestimmt(); }
