#include "businesslogic/formatter/FieldContext.h"

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

FieldContext::FieldContext(DataField* feld, const std::string& vz) : feld(feld), vz(vz) {}

FieldContext::~FieldContext() { feld = nullptr; }

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
