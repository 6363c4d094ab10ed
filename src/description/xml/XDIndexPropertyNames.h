// Names of the data-item properties by which the alias tags of the indexed
// block group their content ("vordruck", "untersachbereich", "mehrfachblock",
// "mzi"): the data layer's property names, in one place for this layer.
#pragma once

#include <string>

namespace vemo {
namespace print {
namespace description {
namespace xml {

class XDIndexPropertyNames {
public:
    // "property.feld.vordruck": running number of the form (unsigned).
    static std::string lfdNrVordruck();
    // "property.feld.untersachbereich": sub-area (unsigned).
    static std::string untersachbereich();
    // "property.feld.mzi": multiple-entry index (int).
    static std::string mzi();
};

} // namespace xml
} // namespace description
} // namespace print
} // namespace vemo
