/*
 * Fetches the data layer's property names at call time; being static functions without arguments,
 * they can be stored by address in the alias table of XDIndexierterBlock.
 */
#include "description/xml/XDIndexPropertyNames.h"

#include "data/vemodata/DataItemSetVEmOData.h"

namespace vemo {
namespace print {
namespace description {
namespace xml {

std::string XDIndexPropertyNames::lfdNrVordruck() { return DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK; }

std::string XDIndexPropertyNames::untersachbereich() { return DataItemSetVEmOData::PROPERTY_UNTERSACHBEREICH; }

std::string XDIndexPropertyNames::mzi() { return DataItemSetVEmOData::PROPERTY_MZI; }

} // namespace xml
} // namespace description
} // namespace print
} // namespace vemo
