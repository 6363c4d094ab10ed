// One typed index key value of an indexed block instance.
//
// Contract: the type (1 string, 2 int, 3 unsigned) names the member that
// carries the value; a fresh value has type 0, both numbers 0 and an empty
// string. Copies copy every member.
#pragma once

#include "util/BaseObject.h"
#include "util/PrintUtil.h"

#include <ostream>
#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class _index_key_value_t : public BaseObject {
public:
    _index_key_value_t();
    _index_key_value_t(const _index_key_value_t& other);
    _index_key_value_t& operator=(const _index_key_value_t& other);
    ~_index_key_value_t() override;

    // "**Dump of class: _index_key_info_t  , instance at: ...**Type ID=t, Value="v"\n"
    std::ostream& dump(std::ostream& out) const override;

    int intValue;
    unsigned int unsignedValue;
    std::string stringValue;
    vemo_print_basic_type_id_t type;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
