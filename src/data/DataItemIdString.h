// The item id used everywhere: an immutable text.
//
// Contract: equal to another DataItemIdString with the same bytes, never
// equal to an id of another class. hashCode() is the byte-wise
// hash_combine over the text (bytes taken as signed), in 32 bits.
#pragma once

#include "data/DataItemId.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace data {

class DataItemIdString : public DataItemId {
public:
    explicit DataItemIdString(const std::string& text);
    ~DataItemIdString() override;

    bool isEqual(const AbstractDataId* other) const override;
    uint32_t hashCode() const override;
    const std::string& toString() const override;

    // The text hash shared with the set ids.
    static uint32_t hashText(const std::string& text);

private:
    const std::string m_text;
};

} // namespace data
} // namespace print
} // namespace vemo
