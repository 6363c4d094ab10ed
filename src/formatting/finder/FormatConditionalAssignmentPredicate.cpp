#include "formatting/finder/FormatConditionalAssignmentPredicate.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {

FormatConditionalAssignmentPredicate::FormatConditionalAssignmentPredicate() {}

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() {}

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) {
    parameter_map_t::const_iterator it = parameters.find(name);
    if (it == parameters.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void FormatConditionalAssignmentPredicate::setParameters(const std::map<std::string, std::string>& newParameters) {
    if (&newParameters != &parameters) {
        parameters = newParameters;
    }
}

} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
