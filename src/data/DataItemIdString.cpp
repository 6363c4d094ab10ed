#include "data/DataItemIdString.h"

namespace vemo {
namespace print {
namespace data {

DataItemIdString::DataItemIdString(const std::string& text) : m_text(text) {}

DataItemIdString::~DataItemIdString() {}

bool DataItemIdString::isEqual(const AbstractDataId* other) const {
    if (other == this) {
        return true;
    }
    const DataItemIdString* otherString = dynamic_cast<const DataItemIdString*>(other);
    if (otherString == nullptr) {
        return false;
    }
    return m_text == otherString->m_text;
}

uint32_t DataItemIdString::hashCode() const { return hashText(m_text); }

const std::string& DataItemIdString::toString() const { return m_text; }

uint32_t DataItemIdString::hashText(const std::string& text) {
    uint32_t hash = 0;
    for (char c : text) {
        // Bytes count as signed values, widened to 32 bits.
        const uint32_t value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
        hash ^= value + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

} // namespace data
} // namespace print
} // namespace vemo
