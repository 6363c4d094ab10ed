/*
 * Measures and strokes a plain rectangle whose sides are resolved against the offered width and
 * height. Measuring and drawing both accept a missing element and then answer size 0.
 */
#include "druck/haru/atome/HaruRechteck.h"

#include "druck/DruckRechteck.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "util/PrintLog.h"

HaruRechteck::HaruRechteck(HaruAtomUmfeld* dokument, const DruckRechteck* rechteck)
    : HaruElement(dokument, rechteck), m_rechteck(rechteck) {}

HaruRechteck::~HaruRechteck() {}

HaruBox HaruRechteck::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    VEMOPRINT_TRACE_ENTER("HaruRechteck::zeichne");
    if (m_rechteck == nullptr) {
        return HaruBox(x, y, 0, 0);
    }
    const float w = m_rechteck->getBreite().getFloat(breite, DruckPosition::PT);
    const float h = m_rechteck->getHoehe().getFloat(hoehe, DruckPosition::PT);
    // The far corner is tested as well, since x + w can overflow although x and w are finite.
    if (!HaruZeichenHilfe_endlich("Rechteck", {x, y, w, h, x + w, y + h})) {
        return HaruBox(x, y, 0, 0);
    }
    HPDF_Page page = seite->seite;
    HPDF_Page_SetLineWidth(page, 1.0f);
    // Upwards is positive in PDF, so the top edge lies at -y and the height goes down as -h.
    HPDF_Page_Rectangle(page, x, -y, w, -h);
    HPDF_Page_Stroke(page);
    VEMOPRINT_TRACE_LEAVE("HaruRechteck::zeichne");
    // The box is the bare size; half the line width is stroked outside it.
    return HaruBox(x, y, w, h);
}

float HaruRechteck::getBreite(HaruSeitenInfo* /*seite*/, float referenzBreite, DruckPosition::PosEinheit einheit) {
    return m_rechteck == nullptr ? 0 : HaruZeichenHilfe_mass(m_rechteck->getBreite().getFloat(referenzBreite, einheit));
}

float HaruRechteck::getHoehe(HaruSeitenInfo* /*seite*/, float referenzHoehe, float /*referenzBreite*/,
                             DruckPosition::PosEinheit einheit) {
    return m_rechteck == nullptr ? 0 : HaruZeichenHilfe_mass(m_rechteck->getHoehe().getFloat(referenzHoehe, einheit));
}
