#include "druck/DruckFliesstextBox.h"

DruckFliesstextBox::DruckFliesstextBox(const DruckPosInfo& posInfo, DruckAttribute::Ausrichtung ausrichtung,
                                       DruckAttribute::RahmenArt rahmen, DruckLinie::LinienArt rahmenLinienArt,
                                       const DruckPosition& rahmenDicke, const DruckPosition& minHoehe)
    : DruckAtom(posInfo), m_ausrichtung(ausrichtung), m_rahmen(rahmen), m_rahmenLinienArt(rahmenLinienArt),
      m_rahmenDicke(rahmenDicke), m_minHoehe(minHoehe) {}

DruckFliesstextBox::~DruckFliesstextBox() {}

std::ostream& DruckFliesstextBox::dump(std::ostream& out) const {
    DruckAtom::dump(out);
    out << "Typ: FT-Box (ID: " << getTyp() << ")" << std::endl;
    return out;
}

bool DruckFliesstextBox::add(DruckElement* element, bool owned) { return DruckContainer::add(element, owned); }
