// Drawing atom of a flow-text box: children one below the other inside a box
// of the element's width (0: the offered width), at least the minimum height
// high, optionally bottom-aligned and framed.
#pragma once

#include "druck/haru/atome/HaruContainer.h"

class DruckFliesstextBox;

class HaruFliesstextBox : public HaruContainer {
public:
    HaruFliesstextBox(HaruDokument* dokument, const DruckFliesstextBox* box);
    ~HaruFliesstextBox() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;

private:
    float boxBreite(float angeboten) const;

    const DruckFliesstextBox* m_box;
};
