/*
 * Measures and strokes a straight line that runs either across or down. One test, isZeichenbar,
 * stands before both measuring and drawing, so a refused line takes no room and leaves no mark.
 * After it isSenkrecht decides which of length and thickness is the width and which the height.
 * Drawing converts both to points, checks them again and answers the box the stroke covers.
 */
#include "druck/haru/atome/HaruLinie.h"

#include "druck/DruckLinie.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "util/PrintLog.h"

HaruLinie::HaruLinie(HaruAtomUmfeld* dokument, const DruckLinie* linie) : HaruElement(dokument, linie), m_linie(linie) {}

HaruLinie::~HaruLinie() {}

// The exact comparison is enough: isZeichenbar lets only 0 and 90 through, and its callers ask it
// first.
bool HaruLinie::isSenkrecht() const { return m_linie->getWinkel() == 90.0f; }

// melden is true only from zeichne; the measuring methods pass false, so a refused line is not
// logged again for each measurement.
bool HaruLinie::isZeichenbar(bool melden) const {
    const float winkel = m_linie->getWinkel();
    if (winkel != 0.0f && winkel != 90.0f) {
        if (melden) {
            VEMOPRINT_LOG_ERROR(256, "Linie mit Winkel %f wird nicht unterstuetzt - Ausgabe wird ignoriert",
                                static_cast<double>(winkel));
        }
        return false;
    }
    if (m_linie->getDicke().getWert() < 0.0) {
        if (melden) {
            VEMOPRINT_LOG_ERROR(256, "Negative Liniendicke %f - Ausgabe wird ignoriert", m_linie->getDicke().getWert());
        }
        return false;
    }
    return true;
}

HaruBox HaruLinie::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    VEMOPRINT_TRACE_ENTER("HaruLinie::zeichne");
    if (!isZeichenbar(true)) {
        return HaruBox(x, y, 0, 0);
    }
    float laenge;
    float dicke;
    float x0;
    float y0;
    float x1;
    float y1;
    HaruBox box;
    if (isSenkrecht()) {
        // Each value is resolved against the side it lies along: the thickness of a vertical line
        // against the width, its length against the height.
        dicke = m_linie->getDicke().getFloat(breite, DruckPosition::PT);
        laenge = m_linie->getLaenge().getFloat(hoehe, DruckPosition::PT);
        // A stroke spreads evenly to both sides of its path, so the path runs half a thickness
        // inside the box. With x 100 and thickness 2 it runs at 101 and covers 100 to 102.
        x0 = x + dicke / 2;
        y0 = y;
        x1 = x0;
        y1 = y + laenge;
        box = HaruBox(x, y, dicke, laenge);
    } else {
        laenge = m_linie->getLaenge().getFloat(breite, DruckPosition::PT);
        dicke = m_linie->getDicke().getFloat(hoehe, DruckPosition::PT);
        x0 = x;
        y0 = y + dicke / 2;
        x1 = x + laenge;
        y1 = y0;
        box = HaruBox(x, y, laenge, dicke);
    }
    // Tested again on the converted points, because isZeichenbar saw only the raw value.
    if (dicke < 0) {
        VEMOPRINT_LOG_ERROR(256, "Negative Liniendicke %f - Ausgabe wird ignoriert", static_cast<double>(dicke));
        return HaruBox(x, y, 0, 0);
    }
    if (!HaruZeichenHilfe_endlich("Linie", {x0, y0, x1, y1, dicke})) {
        return HaruBox(x, y, 0, 0);
    }
    HPDF_Page page = seite->seite;
    // Width and line style come before MoveTo: the library refuses such state changes once a path
    // is open.
    HPDF_Page_SetLineWidth(page, dicke);
    HaruZeichenHilfe_setzeLinienArt(page, m_linie->getLinienArt());
    // y grows downwards in the layout but upwards in PDF, hence the sign.
    HPDF_Page_MoveTo(page, x0, -y0);
    HPDF_Page_LineTo(page, x1, -y1);
    HPDF_Page_Stroke(page);
    VEMOPRINT_TRACE_LEAVE("HaruLinie::zeichne");
    return box;
}

float HaruLinie::getBreite(HaruSeitenInfo* /*seite*/, float referenzBreite, DruckPosition::PosEinheit einheit) {
    if (!isZeichenbar(false)) {
        return 0;
    }
    const DruckPosition& wert = isSenkrecht() ? m_linie->getDicke() : m_linie->getLaenge();
    return HaruZeichenHilfe_mass(wert.getFloat(referenzBreite, einheit));
}

float HaruLinie::getHoehe(HaruSeitenInfo* /*seite*/, float referenzHoehe, float /*referenzBreite*/,
                          DruckPosition::PosEinheit einheit) {
    if (!isZeichenbar(false)) {
        return 0;
    }
    const DruckPosition& wert = isSenkrecht() ? m_linie->getLaenge() : m_linie->getDicke();
    return HaruZeichenHilfe_mass(wert.getFloat(referenzHoehe, einheit));
}
