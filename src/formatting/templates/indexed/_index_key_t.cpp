/*
 * Builds and copies a named key so that just the value member named by the type is carried over.
 * Each copying path starts from a default value and then calls copyValue.
 */
#include "formatting/templates/indexed/_index_key_t.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

_index_key_t::_index_key_t() : BaseObject(), name(), value() {}

_index_key_t::_index_key_t(const std::string& keyName, const _index_key_value_t& keyValue)
    : BaseObject(), name(keyName), value() {
    copyValue(keyValue);
}

_index_key_t::_index_key_t(const _index_key_t& other) : BaseObject(), name(other.name), value() {
    copyValue(other.value);
}

_index_key_t& _index_key_t::operator=(const _index_key_t& other) {
    // Without this test a self-assignment would reset the value before it could be copied.
    if (this != &other) {
        name = other.name;
        // copyValue writes one member only, so the reset is needed: otherwise an int key 5 that is
        // assigned a string key would keep intValue 5.
        value = _index_key_value_t();
        copyValue(other.value);
    }
    return *this;
}

_index_key_t::~_index_key_t() {}

void _index_key_t::copyValue(const _index_key_value_t& from) {
    value.type = from.type;
    switch (from.type) {
    case VEMO_PRINT_BASIC_TYPE_STRING: value.stringValue = from.stringValue; break;
    case VEMO_PRINT_BASIC_TYPE_INT: value.intValue = from.intValue; break;
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED: value.unsignedValue = from.unsignedValue; break;
    // For any other type only the type itself is taken over.
    default: break;
    }
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
