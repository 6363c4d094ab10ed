// Column information of a table row: the column definitions by name, the
// child list of the row the table row built (not owned) and a copy of the
// row's placement.
//
// Contract: putSpaltenDef replaces (and releases) an earlier definition of
// the name; getSpaltenDef answers false and leaves out untouched for an
// unknown name. The definitions are elements that no container holds.
#pragma once

#include "druck/DruckContainer.h"
#include "druck/DruckElement.h"
#include "druck/DruckPosInfo.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace druck {

class DruckSpaltenInfo : public BaseObject {
public:
    DruckSpaltenInfo();
    ~DruckSpaltenInfo() override;

    void putSpaltenDef(std::string name, BaseIntrusivePtr<DruckElement> spaltenDef);
    bool getSpaltenDef(std::string name, BaseIntrusivePtr<DruckElement>& out) const;

    DruckContainer* getZeilenKinder() const { return m_zeilenKinder; }
    void setZeilenKinder(DruckContainer* kinder) { m_zeilenKinder = kinder; }
    const DruckPosInfo& getZeilenPosInfo() const { return m_zeilenPosInfo; }
    void setZeilenPosInfo(const DruckPosInfo& posInfo) { m_zeilenPosInfo = posInfo; }
    const std::map<std::string, BaseIntrusivePtr<DruckElement> >& getSpaltenDefs() const { return m_spaltenDefs; }

private:
    std::map<std::string, BaseIntrusivePtr<DruckElement> > m_spaltenDefs;
    DruckContainer* m_zeilenKinder;
    DruckPosInfo m_zeilenPosInfo;
};

} // namespace druck
} // namespace print
} // namespace vemo
