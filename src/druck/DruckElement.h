// Base of every print element: its placement and its spacing before and after.
//
// Contract: the placement is copied at construction and read by the drawing
// layer; spacings start at 0 millimetres and are set by the builders. An
// element is added to exactly one container as owned; an element held by a
// container never goes into a BaseIntrusivePtr.
#pragma once

#include <string>

#include "druck/DruckPosInfo.h"
#include "druck/DruckPositionRel.h"
#include "util/BaseObject.h"

#include <ostream>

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
    // The output-context variables the spacings came from; empty when an attribute gave them.
    void setAbstandVariablen(const std::string& davor, const std::string& danach) {
        m_abstandDavorVariable = davor;
        m_abstandDanachVariable = danach;
    }
    const std::string& getAbstandDavorVariable() const { return m_abstandDavorVariable; }
    const std::string& getAbstandDanachVariable() const { return m_abstandDanachVariable; }

protected:
    DruckPosInfo m_posInfo;
    DruckPositionRel m_abstandDavor;
    DruckPositionRel m_abstandDanach;
    std::string m_abstandDavorVariable;
    std::string m_abstandDanachVariable;
};
