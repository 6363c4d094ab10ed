/*
 * Strokes the edges of a frame onto the page, as one rectangle when the kind has all bits of the
 * mask and otherwise edge by edge into one path. The path runs on the box's border, so half the
 * thickness lies outside it. Refused values leave before any page state is changed.
 */
#include "druck/haru/atome/HaruRahmen.h"

#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "util/PrintLog.h"

HaruRahmen::HaruRahmen(HaruAtomUmfeld* dokument, DruckAttribute::RahmenArt art, float dicke,
                       DruckLinie::LinienArt linienArt)
    : HaruElement(dokument, nullptr), m_art(art), m_dicke(dicke), m_linienArt(linienArt) {}

HaruRahmen::~HaruRahmen() {}

HaruBox HaruRahmen::zeichne(HaruSeitenInfo* seite, float x, float y, float w, float h) {
    if (m_dicke < 0) {
        VEMOPRINT_LOG_ERROR(256, "Negative Rahmendicke %f - Rahmen wird ignoriert", static_cast<double>(m_dicke));
        return HaruBox(x, y, 0, 0);
    }
    // The sums are tested too: finite parts can still overflow when added.
    if (!HaruZeichenHilfe_endlich("Rahmen", {x, y, w, h, m_dicke, x + w + m_dicke, y + h + m_dicke})) {
        return HaruBox(x, y, 0, 0);
    }
    const float halb = m_dicke * 0.5f;
    HPDF_Page page = seite->seite;
    HPDF_Page_SetLineWidth(page, m_dicke);
    HaruZeichenHilfe_setzeLinienArt(page, m_linienArt);
    const int32_t art = m_art;
    // All bits must be set: 0x0F, without 0x20, goes through the single edges below.
    if ((art & 0x2F) == 0x2F) {
        HPDF_Page_Rectangle(page, x, -y, w, -h);
    } else {
        // Single edges run half a thickness past both ends so that corners close. With x 10, w 50
        // and thickness 2 the top edge goes from 9 to 61.
        if ((art & DruckAttribute::RAHMEN_LINKS) != 0) {
            HPDF_Page_MoveTo(page, x, -(y - halb));
            HPDF_Page_LineTo(page, x, -(y + h + halb));
        }
        if ((art & DruckAttribute::RAHMEN_RECHTS) != 0) {
            HPDF_Page_MoveTo(page, x + w, -(y - halb));
            HPDF_Page_LineTo(page, x + w, -(y + h + halb));
        }
        if ((art & DruckAttribute::RAHMEN_OBEN) != 0) {
            HPDF_Page_MoveTo(page, x - halb, -y);
            HPDF_Page_LineTo(page, x + w + halb, -y);
        }
        if ((art & DruckAttribute::RAHMEN_UNTEN) != 0) {
            HPDF_Page_MoveTo(page, x - halb, -(y + h));
            HPDF_Page_LineTo(page, x + w + halb, -(y + h));
        }
    }
    // A kind without edges (only 0x20) adds no path; stroking nothing is an error in the library.
    if (HPDF_Page_GetGMode(page) == HPDF_GMODE_PATH_OBJECT) {
        HPDF_Page_Stroke(page);
    }
    // Reaches to the outer side of the right and lower stroke, measured from x and y: w 50 and
    // thickness 2 answer 51.
    return HaruBox(x, y, w + halb, h + halb);
}
