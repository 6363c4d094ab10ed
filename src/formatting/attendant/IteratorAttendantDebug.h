// Attendant for tracing page descriptions: on the begin and end of
// iterations, blocks, fields and printouts it writes the kind of unit into a
// local variable ("IteratorAttendantDebug.dump.element.begin" / ".end"),
// where the page description's variable substitution can print it.
//
// Contract: as IteratorAttendant. Failures of the variable access pass
// through; without a local scope nothing is written.
#pragma once

#include "formatting/attendant/IteratorAttendant.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace attendant {

class IteratorAttendantDebug : public IteratorAttendant {
public:
    IteratorAttendantDebug();
    ~IteratorAttendantDebug() override;

    void beginIteration(FormatState* state, group_instance_t* instance) override;
    void endIteration(FormatState* state, group_instance_t* instance) override;
    void beginBlock(FormatState* state, group_instance_t* instance) override;
    void endBlock(FormatState* state, group_instance_t* instance) override;
    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void endField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void beginPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck) override;
    void endPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck) override;

    // Sets the begin (end) variable of the local scope to the prefix and word.
    virtual void declBegin(FormatState* state, std::string const& word);
    virtual void declEnd(FormatState* state, std::string const& word);

private:
    void declare(FormatState* state, const std::string& variableName, const std::string& word);

    const std::string beginVariableName;
    const std::string endVariableName;
    const std::string valuePrefix;
};

} // namespace attendant
} // namespace formatting
} // namespace print
} // namespace vemo
