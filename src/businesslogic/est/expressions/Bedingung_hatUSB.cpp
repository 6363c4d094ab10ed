/*
 * Answers a page condition by fetching the current field as a DataItemDataField and passing it to
 * the inherited Untersachbereich test.
 */
#include "businesslogic/est/expressions/Bedingung_hatUSB.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "data/DataItemDataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace est {
namespace expressions {

Bedingung_hatUSB::Bedingung_hatUSB() {}

Bedingung_hatUSB::~Bedingung_hatUSB() {}

bool Bedingung_hatUSB::evaluate(FormatState* state, std::map<std::string, std::string>*) {
    VEMOPRINT_TRACE_ENTER("Bedingung_hatUSB::evaluate");
    bool result = false;
    BaseIntrusivePtr<DataField> field;
    BaseIntrusivePtr<DataItemDataField> itemField;
    // Fills both pointers or ends the evaluation with false, so the test below gets a field that
    // was found. Only itemField is used afterwards; field is there because the call demands it.
    if (!getCurrentItemField(state, field, itemField)) {
        return false;
    }
    result = hatUntersachbereich(itemField);
    VEMOPRINT_TRACE_LEAVE("Bedingung_hatUSB::evaluate");
    return result;
}

BaseObject* AllocatorBedingung_hatUSB::allocate() { return new Bedingung_hatUSB(); }

} // namespace expressions
} // namespace est
} // namespace businesslogic
} // namespace print
} // namespace vemo
