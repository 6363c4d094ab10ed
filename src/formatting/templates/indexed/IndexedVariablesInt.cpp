/*
 * Reads the int-keyed variable sets through XDVariableInterpreter into the inherited map and looks
 * them up by a key's intValue.
 */
#include "formatting/templates/indexed/IndexedVariablesInt.h"

#include "description/xml/interpreter/XDVariableInterpreter.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

IndexedVariablesInt::IndexedVariablesInt() {}

IndexedVariablesInt::~IndexedVariablesInt() {}

bool IndexedVariablesInt::getVariables(_index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& out) {
    // The int argument selects the base class lookup. The key's type is not consulted, so the
    // caller must pass a key that carries an int.
    return getVariables(key.value.intValue, out);
}

bool IndexedVariablesInt::init(XDBase* element) {
    XDVariableInterpreter interpreter;
    interpreter.getIndexedVariables(element, variables, true);
    return true;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
