// Drawing atom of a frame around a box: the edges of a RahmenArt, drawn with
// a thickness (points) and a line style. Built on demand by texts and
// flow-text boxes, never for an element; measures 0. A negative thickness, or
// a thickness or box that is not finite, is logged and the frame left out.
#pragma once

#include "druck/DruckAttribute.h"
#include "druck/DruckLinie.h"
#include "druck/haru/atome/HaruElement.h"

class HaruRahmen : public HaruElement {
public:
    HaruRahmen(HaruAtomUmfeld* dokument, DruckAttribute::RahmenArt art, float dicke, DruckLinie::LinienArt linienArt);
    ~HaruRahmen() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo*, float, DruckPosition::PosEinheit) override { return 0; }
    float getHoehe(HaruSeitenInfo*, float, float, DruckPosition::PosEinheit) override { return 0; }

private:
    DruckAttribute::RahmenArt m_art;
    float m_dicke;
    DruckLinie::LinienArt m_linienArt;
};
