#include "druck/DruckSpaltenInfo.h"

namespace vemo {
namespace print {
namespace druck {

DruckSpaltenInfo::DruckSpaltenInfo() : m_zeilenKinder(nullptr), m_zeilenPosInfo(false) {}

DruckSpaltenInfo::~DruckSpaltenInfo() {}

void DruckSpaltenInfo::putSpaltenDef(std::string name, BaseIntrusivePtr<DruckElement> spaltenDef) {
    m_spaltenDefs[name] = spaltenDef;
}

bool DruckSpaltenInfo::getSpaltenDef(std::string name, BaseIntrusivePtr<DruckElement>& out) const {
    const auto it = m_spaltenDefs.find(name);
    if (it == m_spaltenDefs.end()) {
        return false;
    }
    out = it->second;
    return true;
}

} // namespace druck
} // namespace print
} // namespace vemo
