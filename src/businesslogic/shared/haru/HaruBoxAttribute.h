// The string attributes of a print-box tag: one value and one is-set flag per
// name, bound on the tag in the order of the name table.
//
// Contract: constructed as a member of the tag (after its bases), with a name
// table that outlives the tag; values are empty until the parser sets them.
#pragma once

#include "util/XMLConfigObject.h"

#include <array>
#include <cstddef>
#include <string>

template <size_t N>
class HaruBoxAttribute {
public:
    HaruBoxAttribute(XMLConfigObject& tag, const char* const (&namen)[N]) : m_gesetzt() {
        for (size_t i = 0; i < N; ++i) {
            tag.addAttributeParameter(namen[i], XMLConfigObject::PARAMETER_TYPE_STRING, &m_werte[i], &m_gesetzt[i]);
        }
    }
    HaruBoxAttribute(const HaruBoxAttribute&) = delete;
    HaruBoxAttribute& operator=(const HaruBoxAttribute&) = delete;

    const std::array<std::string, N>& werte() const { return m_werte; }
    bool isGesetzt(size_t i) const { return m_gesetzt[i]; }

private:
    std::array<std::string, N> m_werte;
    bool m_gesetzt[N];
};
