/*
 * Names a data item set by the tax case behind it: the constructor turns the case id's text into a
 * hash, puts that into the set id's text and hashes this text again for hashCode, while isEqual
 * compares the case ids themselves.
 */
#include "data/vemodata/DataItemSetIdSteuerfall.h"

#include "data/DataItemIdString.h"

#include <vemo/util/StringUtils.h>

using vemo::print::data::DataItemIdString;

DataItemSetIdSteuerfall::DataItemSetIdSteuerfall(const vemo::data::VEmOSteuerFallBase* steuerfall)
    : m_steuerfall(steuerfall), m_hash(0) {
    // Without a case the empty text is hashed, so text and hash are still filled.
    const std::string caseText = steuerfall != nullptr ? steuerfall->getSteuerFallId().toString() : std::string();
    const uint32_t caseHash = DataItemIdString::hashText(caseText);
    m_text = "DataItemSetIdSteuerfall: " + vemo::util::unsigned2String(caseHash);
    m_hash = DataItemIdString::hashText(m_text);
}

DataItemSetIdSteuerfall::~DataItemSetIdSteuerfall() {}

bool DataItemSetIdSteuerfall::isEqual(const AbstractDataId* other) const {
    if (other == this) {
        return true;
    }
    const DataItemSetIdSteuerfall* otherId = dynamic_cast<const DataItemSetIdSteuerfall*>(other);
    // Two different id objects without a case are unequal, although their texts and hashes match.
    if (otherId == nullptr || otherId->m_steuerfall == nullptr || m_steuerfall == nullptr) {
        return false;
    }
    return otherId->m_steuerfall->getSteuerFallId() == m_steuerfall->getSteuerFallId();
}

uint32_t DataItemSetIdSteuerfall::hashCode() const { return m_hash; }

const std::string& DataItemSetIdSteuerfall::toString() const { return m_text; }

const vemo::data::VEmOSteuerFallBase* DataItemSetIdSteuerfall::getSteuerfall() const { return m_steuerfall; }
