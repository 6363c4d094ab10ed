#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "output/OutputContextKeys.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

UStGenericIteratorAttendant::UStGenericIteratorAttendant() {}

UStGenericIteratorAttendant::~UStGenericIteratorAttendant() {}

void UStGenericIteratorAttendant::beginField(FormatState* state, field_instance_t* instance, DataField* field) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "UStGenericIteratorAttendant::beginField");
    if (field == nullptr) {
        VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "UStGenericIteratorAttendant::beginField");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!BasicIteratorAttendant::getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
        return;
    }
    BasicIteratorAttendant::beginField(state, instance, field);
    if (field->hasKennzahl()) {
        int nummer = 0;
        global->findIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, nummer);
        VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 512, "Setze %s auf: %d", CONTEXT_KEY_FELDMITKZ_NUMMER.c_str(),
                                 nummer + 1);
        global->getVariableMap()->setIntVariable(CONTEXT_KEY_FELDMITKZ_NUMMER, nummer + 1);
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "UStGenericIteratorAttendant::beginField");
}
