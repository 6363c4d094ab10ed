/*
 * Decides whether the printout counts as the tax office's copy, from the running mode, the print
 * mode and the signed flag in the global variables. The running mode is judged first: server ends
 * the evaluation, an unknown one presets the answer to true. Only with a known mode do the other
 * two values decide.
 */
#include "businesslogic/Bedingung_fuerFABestimmt.h"

#include "PrintAPIConstants.h"
#include "businesslogic/BaseFixation.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::BaseFixation;

namespace {
// Compared with the print mode variable. Bedingung_nichtFuerFABestimmt.cpp holds its own copy of
// this value, so change both together.
const int DRUCKMODUS_LIVE = 2;
} // namespace

Bedingung_fuerFABestimmt::Bedingung_fuerFABestimmt() {}

Bedingung_fuerFABestimmt::~Bedingung_fuerFABestimmt() {}

bool Bedingung_fuerFABestimmt::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_fuerFABestimmt::evaluate");
    BaseIntrusivePtr<FormatStateVariables> vars;
    if (!getGlobalsWithService(state, vars)) {
        return false;
    }
    std::string modus;
    // A missing entry and the explicit UNKNOWN value are treated alike from here on.
    const bool modusBekannt = vars->getPrintedStringVariable(BaseFixation::EXPORT_SCHLUESSEL_BETRIEBSMODUS, modus) &&
                              modus != BaseFixation::EXPORT_WERT_BETRIEBSMODUS_UNKNOWN;
    if (modusBekannt && modus == BaseFixation::EXPORT_WERT_BETRIEBSMODUS_SERVER) {
        VEMOPRINT_TRACE_LEAVE("Bedingung_fuerFABestimmt::evaluate");
        return false;
    }
    int druckModus = 0;
    const bool hatDruckModus = vars->getIntVariable(VEMOPRINT_CONTEXT_PRINT_MODE, druckModus);
    std::string signiert;
    const bool hatSigniert =
        vars->getPrintedStringVariable(BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT, signiert);
    bool result = false;
    if (!modusBekannt) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert "
                                            "bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist"));
        result = true;
    }
    if (!hatDruckModus || !hatSigniert) {
        // Only logs: result keeps its earlier value, true for an unknown running mode and false
        // for a known one.
        VEMOPRINT_LOG_ERROR(512, ">%s< oder >%s< ist nicht gesetzt!", VEMOPRINT_CONTEXT_PRINT_MODE.c_str(),
                            BaseFixation::EXPORT_SCHLUESSEL_STEUERFALL_ISTSIGNIERT.c_str());
    } else if (modusBekannt) {
        // Print mode 2 with a flag other than "ja" gives true; print mode 2 with "ja", or another
        // print mode, gives false.
        result = druckModus == DRUCKMODUS_LIVE && signiert != BaseFixation::EXPORT_WERT_JA;
    }
    VEMOPRINT_TRACE_LEAVE("Bedingung_fuerFABestimmt::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_fuerFABestimmt::allocate() { return new Bedingung_fuerFABestimmt(); }
