#include "formatting/attendant/IteratorAttendantDebug.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace attendant {

IteratorAttendantDebug::IteratorAttendantDebug()
    : beginVariableName("IteratorAttendantDebug.dump.element.begin"),
      endVariableName("IteratorAttendantDebug.dump.element.end"),
      valuePrefix() {}

IteratorAttendantDebug::~IteratorAttendantDebug() {}

void IteratorAttendantDebug::beginIteration(FormatState* state, group_instance_t*) { declBegin(state, "Iteration"); }
void IteratorAttendantDebug::endIteration(FormatState* state, group_instance_t*) { declEnd(state, "Iteration"); }
void IteratorAttendantDebug::beginBlock(FormatState* state, group_instance_t*) { declBegin(state, "block"); }
void IteratorAttendantDebug::endBlock(FormatState* state, group_instance_t*) { declEnd(state, "block"); }
void IteratorAttendantDebug::beginField(FormatState* state, field_instance_t*, DataField*) {
    declBegin(state, "field");
}
void IteratorAttendantDebug::endField(FormatState* state, field_instance_t*, DataField*) { declEnd(state, "field"); }
void IteratorAttendantDebug::beginPrintout(FormatState* state, group_instance_t*, unsigned int) {
    declBegin(state, "printout");
}
void IteratorAttendantDebug::endPrintout(FormatState* state, group_instance_t*, unsigned int) {
    declEnd(state, "printout");
}

void IteratorAttendantDebug::declBegin(FormatState* state, std::string const& word) {
    VEMOPRINT_TRACE_ENTER("IteratorAttendantDebug::declBegin");
    declare(state, beginVariableName, word);
    VEMOPRINT_TRACE_LEAVE("IteratorAttendantDebug::declBegin");
}

void IteratorAttendantDebug::declEnd(FormatState* state, std::string const& word) {
    VEMOPRINT_TRACE_ENTER("IteratorAttendantDebug::declEnd");
    declare(state, endVariableName, word);
    VEMOPRINT_TRACE_LEAVE("IteratorAttendantDebug::declEnd");
}

void IteratorAttendantDebug::declare(FormatState* state, const std::string& variableName, const std::string& word) {
    if (state == nullptr) {
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        variables->setStringVariable(variableName, valuePrefix + word);
    }
}

} // namespace attendant
} // namespace formatting
} // namespace print
} // namespace vemo
