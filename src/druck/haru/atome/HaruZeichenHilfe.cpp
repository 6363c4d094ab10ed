/*
 * Helpers for the drawing atoms that keep no state of their own: two act on the page's graphics
 * state, the others check or reduce plain numbers or compute a left edge.
 */
#include "druck/haru/atome/HaruZeichenHilfe.h"

#include "druck/DruckElement.h"
#include "util/PrintLog.h"

#include <cmath>

void HaruZeichenHilfe_setzeLinienArt(HPDF_Page seite, DruckLinie::LinienArt art) {
    // A pattern with one entry serves for dash and gap alike, so {5} draws 5 on and 5 off, while
    // {1, 2} draws 1 on and 2 off.
    static const HPDF_UINT16 GESTRICHELT[] = {5};
    static const HPDF_UINT16 GEPUNKTET[] = {1, 2};
    switch (art) {
    case DruckLinie::GESTRICHELT:
        HPDF_Page_SetDash(seite, GESTRICHELT, 1, 0);
        break;
    case DruckLinie::GEPUNKTET:
        HPDF_Page_SetDash(seite, GEPUNKTET, 2, 0);
        break;
    default:
        break;
    }
}

bool HaruZeichenHilfe_sichern(HPDF_Page seite) {
    if (HPDF_Page_GetGStateDepth(seite) >= HPDF_LIMIT_MAX_GSTATE) {
        VEMOPRINT_LOG_ERROR(256, "Verschachtelung tiefer als %d Ebenen - Ausgabe wird ignoriert",
                            static_cast<int>(HPDF_LIMIT_MAX_GSTATE));
        return false;
    }
    HPDF_Page_GSave(seite);
    return true;
}

bool HaruZeichenHilfe_endlich(const char* was, std::initializer_list<float> werte) {
    for (const float wert : werte) {
        if (!std::isfinite(wert)) {
            VEMOPRINT_LOG_ERROR(256, "Nicht endlicher Wert %f fuer %s - Ausgabe wird ignoriert",
                                static_cast<double>(wert), was);
            return false;
        }
    }
    return true;
}

float HaruZeichenHilfe_mass(float wert) { return std::isfinite(wert) ? wert : 0.0f; }

// fmod keeps the sign: 450 gives 90 and -450 gives -90. An infinite angle becomes NaN, so a later
// check for finite values still catches it.
float HaruZeichenHilfe_winkel(float grad) { return std::fmod(grad, 360.0f); }

float HaruZeichenHilfe_links(const DruckElement& element, float links, float breite) {
    return links + static_cast<float>(element.getPosInfo().x.get(breite, DruckPosition::PT));
}
