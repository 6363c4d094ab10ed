/*
 * Answers a page condition from a single local format variable. Name and expected value both come
 * from KStGenericIteratorAttendant's constants, so a change there takes effect here too.
 */
#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"

#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::kst::attendant::KStGenericIteratorAttendant;

namespace vemo {
namespace print {
namespace businesslogic {
namespace est {
namespace expressions {

Bedingung_hatHilfsspalte::Bedingung_hatHilfsspalte() {}

Bedingung_hatHilfsspalte::~Bedingung_hatHilfsspalte() {}

bool Bedingung_hatHilfsspalte::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatHilfsspalte::evaluate");
    bool result = false;
    BaseIntrusivePtr<FormatStateVariables> vars;
    // Without a local scope the condition counts as not met.
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, vars)) {
        return false;
    }
    std::string wert;
    // The comparison runs only if the variable could be read, so an absent one gives false. It is
    // exact and case-sensitive: "Ja" or "ja " would not satisfy it.
    result = vars->getPrintedStringVariable(KStGenericIteratorAttendant::ANREICHERUNG_HAT_HILFSSPALTE, wert) &&
             wert == KStGenericIteratorAttendant::ANREICHERUNG_WERT_JA;
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatHilfsspalte::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatHilfsspalte::allocate() { return new Bedingung_hatHilfsspalte(); }

} // namespace expressions
} // namespace est
} // namespace businesslogic
} // namespace print
} // namespace vemo
