/*
 * Keeps a typed value in separate members, with the type telling which one counts. Construction
 * and copying treat all members alike, and dump prints only the one the type selects.
 */
#include "formatting/templates/indexed/_index_key_value_t.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

_index_key_value_t::_index_key_value_t()
    : BaseObject(), intValue(0), unsignedValue(0), stringValue(), type(VEMO_PRINT_BASIC_TYPE_INVALID) {}

// The base is built afresh instead of copied, and the assignment leaves it alone as well, so no
// base state passes between objects.
_index_key_value_t::_index_key_value_t(const _index_key_value_t& other)
    : BaseObject(),
      intValue(other.intValue),
      unsignedValue(other.unsignedValue),
      stringValue(other.stringValue),
      type(other.type) {}

// Self-assignment needs no test, since each member is simply assigned to itself.
_index_key_value_t& _index_key_value_t::operator=(const _index_key_value_t& other) {
    intValue = other.intValue;
    unsignedValue = other.unsignedValue;
    stringValue = other.stringValue;
    type = other.type;
    return *this;
}

_index_key_value_t::~_index_key_value_t() {}

std::ostream& _index_key_value_t::dump(std::ostream& out) const {
    dumpHeader(out, "_index_key_info_t ");
    out << "Type ID=" << static_cast<int>(type) << ", Value=\"";
    // An int key with value 7 prints Value="7", whatever the other members hold. A
    // default-constructed key reaches the default branch.
    switch (type) {
    case VEMO_PRINT_BASIC_TYPE_STRING:
        out << stringValue;
        break;
    case VEMO_PRINT_BASIC_TYPE_INT:
        out << intValue;
        break;
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED:
        out << unsignedValue;
        break;
    default:
        out << "**UNKNOWN TYPE**";
        break;
    }
    out << "\"" << std::endl;
    return out;
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
