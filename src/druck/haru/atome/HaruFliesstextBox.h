// Drawing atom of a flow-text box: children one below the other inside a box
// of the element's width (0: the offered width), at least the minimum height
// high, optionally bottom-aligned and framed. Continued over pages, it
// splits its text children by lines and moves every other child whole; the
// pieces ignore the minimum height, the bottom alignment and children's
// vertical offsets given as percentages, and each piece gets the frame.
#pragma once

#include "druck/haru/atome/HaruContainer.h"
#include "druck/haru/atome/HaruFortsetzbar.h"

#include <vector>

class DruckFliesstextBox;

class HaruFliesstextBox : public HaruContainer, public HaruFortsetzbar {
public:
    HaruFliesstextBox(HaruDokument* dokument, const DruckFliesstextBox* box);
    ~HaruFliesstextBox() override;

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override;
    float getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) override;
    float getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                   DruckPosition::PosEinheit einheit) override;
    size_t einheiten(HaruSeitenInfo* seite, float breite, float hoehe) override;
    float stueckHoehe(size_t von, size_t bis) const override;
    HaruBox zeichneStueck(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe, size_t von,
                          size_t bis) override;

private:
    // One child in the layout for continuation.
    struct Teil {
        HaruElement* kind;
        HaruFortsetzbar* text; // a text child that continues by lines, else null
        size_t erste;          // its first unit
        size_t anzahl;
        float dx;
        float dy; // vertical offset unless a percentage
        float davor;
        float hoehe; // of a whole child, with its spacing
    };

    float boxBreite(float angeboten) const;
    float rahmenDicke() const;
    // The part holding unit einheit.
    size_t teilVon(size_t einheit) const;
    template <typename F> void fuerStueck(size_t von, size_t bis, F tue) const;

    const DruckFliesstextBox* m_box;
    std::vector<Teil> m_teile;
    float m_teilBreite = 0;
    float m_rahmenRaum = 0; // the lower half of the frame line stays inside the flow area
};
