/*
 * Derives variables for the format state while a printout is iterated. Both hooks first fetch the
 * local variable scope through lokaleVariablen and leave early without it. beginField then works
 * from the data field alone, whereas beginMehrfachangabe walks the child templates of a group and
 * reads their XML configuration. Results live only in the state's variables.
 */
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "description/xml/XDBase.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace kst {
namespace attendant {

namespace {

const char* const MSG_KEIN_LOKALER_BEREICH = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// The null test has to come first because the lookup is a call on state. On false the FATAL line
// is already written, so a caller only needs to return.
bool lokaleVariablen(FormatState* state, BaseIntrusivePtr<FormatStateVariables>& variables) {
    if (state != nullptr && state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        return true;
    }
    VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_KEIN_LOKALER_BEREICH));
    return false;
}

} // namespace

KStGenericIteratorAttendant::KStGenericIteratorAttendant() {}

KStGenericIteratorAttendant::~KStGenericIteratorAttendant() {}

void KStGenericIteratorAttendant::beginField(FormatState* state, field_instance_t*, DataField* field) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "KStGenericIteratorAttendant::beginField");
    // The field is tested before the scope is fetched, so a null field causes no FATAL line even
    // where no local scope exists.
    if (field != nullptr) {
        BaseIntrusivePtr<FormatStateVariables> variables;
        if (!lokaleVariablen(state, variables)) {
            return;
        }
        // Both parts are required: Sachbereich "10" and Kennzahl "123" give "10.123". If one is
        // missing, the variable is left as it was.
        if (field->hasKennzahl() && field->hasSachbereich()) {
            variables->setLiteralStringVariable("feld.sb.punkt.kz",
                                                field->getSachbereich() + "." + field->getKennzahl());
        }
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "KStGenericIteratorAttendant::beginField");
}

void KStGenericIteratorAttendant::beginMehrfachangabe(FormatState* state, group_instance_t* instance) {
    using vemo::print::formatting::templates::indexed::FormatTemplateAbstract;
    using vemo::print::formatting::templates::indexed::FormatTemplateGroup;

    VEMOPRINT_TRACE_ENTER("KStGenericIteratorAttendant::beginMehrfachangabe");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!lokaleVariablen(state, variables)) {
        return;
    }
    // A null instance, a null templ and a template that is not a FormatTemplateGroup all end up as
    // null here and are skipped without a log line.
    FormatTemplateGroup* gruppe = instance != nullptr ? dynamic_cast<FormatTemplateGroup*>(instance->templ) : nullptr;
    if (gruppe != nullptr) {
        // Starts as null so that a call which sets nothing leaves kinder empty and the loop does
        // not run.
        FormatTemplateGroup::child_iterator_impl_t* raw = nullptr;
        gruppe->getAllChildren(&raw);
        BaseIntrusivePtr<FormatTemplateGroup::child_iterator_t> kinder(raw);
        while (kinder && kinder->hasNext()) {
            BaseIntrusivePtr<FormatTemplateAbstract> kind = kinder->getNext();
            XDBase* element = kind ? kind->getXMLConfigObject() : nullptr;
            if (element == nullptr) {
                continue;
            }
            // The empty defaults act differently: a child without "position" cannot match "1",
            // while one without "vorlageRef" counts as another template. So position "1" alone
            // sets the marker, and position "1" with "angabe_xfeld" does not.
            if (element->getParameterAsString("position", "") == "1" &&
                element->getParameterAsString("vorlageRef", "") != "angabe_xfeld") {
                variables->setStringVariable(ANREICHERUNG_HAT_HILFSSPALTE, ANREICHERUNG_WERT_JA);
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("KStGenericIteratorAttendant::beginMehrfachangabe");
}

} // namespace attendant
} // namespace kst
} // namespace businesslogic
} // namespace print
} // namespace vemo
