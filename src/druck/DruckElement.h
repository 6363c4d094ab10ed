// Base of every print element: its placement and its spacing before and after.
//
// Contract: the placement is copied at construction and read by the drawing
// layer; spacings start at 0 millimetres and are set by the builders, which
// also record the context variable each spacing came from (empty: an
// attribute or no spacing given), and the context variable a page-bound
// element's page range came from with the length of its value. An
// element is added to exactly one container as owned; an element held by a
// container never goes into a BaseIntrusivePtr.
#pragma once

#include "druck/DruckPosInfo.h"
#include "druck/DruckPositionRel.h"
#include "util/BaseObject.h"

#include <cstddef>
#include <ostream>
#include <string>

class DruckElement : public BaseObject {
public:
    explicit DruckElement(const DruckPosInfo& posInfo);
    ~DruckElement() override;

    // Writes nothing; atoms and containers write their own lines.
    std::ostream& dump(std::ostream& out) const override;

    const DruckPosInfo& getPosInfo() const { return m_posInfo; }
    DruckPosInfo& getPosInfo() { return m_posInfo; }
    const DruckPositionRel& getAbstandDavor() const { return m_abstandDavor; }
    const DruckPositionRel& getAbstandDanach() const { return m_abstandDanach; }
    void setAbstandDavor(const DruckPosition& abstand) { m_abstandDavor = DruckPositionRel(abstand); }
    void setAbstandDanach(const DruckPosition& abstand) { m_abstandDanach = DruckPositionRel(abstand); }
    void setAbstandVariablen(const std::string& davor, const std::string& danach);
    const std::string& getAbstandDavorVariable() const { return m_abstandDavorVariable; }
    const std::string& getAbstandDanachVariable() const { return m_abstandDanachVariable; }
    void setSeitenbereichVariable(const std::string& variable, size_t laenge);
    // Empty for a page range from an attribute, or none.
    const std::string& getSeitenbereichVariable() const { return m_seitenbereichVariable; }
    size_t getSeitenbereichLaenge() const { return m_seitenbereichLaenge; }

protected:
    DruckPosInfo m_posInfo;
    DruckPositionRel m_abstandDavor;
    DruckPositionRel m_abstandDanach;
    std::string m_abstandDavorVariable;
    std::string m_abstandDanachVariable;
    std::string m_seitenbereichVariable;
    size_t m_seitenbereichLaenge = 0;
};
