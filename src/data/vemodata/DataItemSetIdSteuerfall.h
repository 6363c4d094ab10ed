// Id of the data item set over one host tax case.
//
// Contract: the case is not owned (the host keeps it alive for the request).
// The text "DataItemSetIdSteuerfall: <n>" (n: hash of the case id's text) and
// the hash are fixed at construction. Two ids are equal when their cases'
// SteuerFallIds are equal; never equal to an id of another class.
#pragma once

#include "data/DataItemSetId.h"

#include <vemo/data/VEmOSteuerFallBase.h>

#include <cstdint>
#include <string>

class DataItemSetIdSteuerfall : public DataItemSetId {
public:
    explicit DataItemSetIdSteuerfall(const vemo::data::VEmOSteuerFallBase* steuerfall);
    ~DataItemSetIdSteuerfall() override;

    bool isEqual(const AbstractDataId* other) const override;
    uint32_t hashCode() const override;
    const std::string& toString() const override;
    virtual const vemo::data::VEmOSteuerFallBase* getSteuerfall() const;

private:
    const vemo::data::VEmOSteuerFallBase* m_steuerfall;
    std::string m_text;
    uint32_t m_hash;
};
