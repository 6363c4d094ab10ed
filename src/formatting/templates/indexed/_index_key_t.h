// One entry of the index stack: an index feature's name and its current value.
//
// Contract: a copy copies the name, the type and only the value member that
// matches the type (the others keep their defaults).
#pragma once

#include "formatting/templates/indexed/_index_key_value_t.h"

#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class _index_key_t : public BaseObject {
public:
    _index_key_t();
    _index_key_t(const std::string& name, const _index_key_value_t& value);
    _index_key_t(const _index_key_t& other);
    _index_key_t& operator=(const _index_key_t& other);
    ~_index_key_t() override;

    std::string name;
    _index_key_value_t value;

private:
    void copyValue(const _index_key_value_t& from);
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
