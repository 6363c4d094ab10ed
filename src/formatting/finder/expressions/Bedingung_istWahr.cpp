#include "formatting/finder/expressions/Bedingung_istWahr.h"

namespace vemo {
namespace print {
namespace formatting {
namespace finder {
namespace expressions {

Bedingung_istWahr::Bedingung_istWahr() {}

Bedingung_istWahr::~Bedingung_istWahr() {}

bool Bedingung_istWahr::evaluate(FormatState*, std::map<std::string, std::string>*) { return true; }

BaseObject* AllocatorBedingung_istWahr::allocate() { return new Bedingung_istWahr(); }

} // namespace expressions
} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
