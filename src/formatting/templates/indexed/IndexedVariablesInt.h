// Variable sets of indexed static content by int index value: one per
// "index" child of the element, keyed by its attribute "wert".
//
// Contract: init reads the element's sets (adding to those present) and
// answers true; getVariables(key) looks the key's int value up.
#pragma once

#include "formatting/templates/indexed/IndexedVariables.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class IndexedVariablesInt : public IndexedVariables<int> {
public:
    IndexedVariablesInt();
    ~IndexedVariablesInt() override;

    using IndexedVariables<int>::getVariables;
    bool getVariables(_index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& out) override;
    bool init(XDBase* element) override;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
