/*
 * Sets up an A4 page with its boxes and works out where a page-bound element goes on it. The first
 * function stores the content and flow boxes in the page's record, and the second reads the page
 * or the content box from that record. Both count y downwards from the top edge.
 */
#include "druck/haru/HaruSeitenAnlage.h"

#include "druck/DruckDokument.h"
#include "druck/DruckElement.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "util/PrintLog.h"

#include <string>

std::unique_ptr<HaruSeitenInfo> HaruSeitenAnlage_neu(HPDF_Doc dokument, const DruckDokument& druckDokument,
                                                     int32_t nummer) {
    std::unique_ptr<HaruSeitenInfo> info(new HaruSeitenInfo(nummer));
    info->seite = HPDF_AddPage(dokument);
    HPDF_Page_SetSize(info->seite, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    const float w = HPDF_Page_GetWidth(info->seite);
    const float h = HPDF_Page_GetHeight(info->seite);
    // Shifts the origin to the top edge without mirroring the axis: y still grows upwards for the
    // library, so a place 100 points below the top is at -100.
    HPDF_Page_Concat(info->seite, 1, 0, 0, 1, 0, h);
    const float links = static_cast<float>(druckDokument.getRandLinks().get(w, DruckPosition::PT));
    const float rechts = static_cast<float>(druckDokument.getRandRechts().get(w, DruckPosition::PT));
    const float oben = static_cast<float>(druckDokument.getRandOben().get(h, DruckPosition::PT));
    const float unten = static_cast<float>(druckDokument.getRandUnten().get(h, DruckPosition::PT));
    // With margins of 50 on a page of about 595 by 842 points, the box runs from 50 to 545 across
    // and from 50 to 792 down.
    info->inhalt = HaruSeitenBox(links, oben, w - rechts, h - unten);
    info->fluss = info->inhalt;
    return info;
}

bool HaruSeitenAnlage_platz(const DruckElement& element, const HaruSeitenInfo& seite, float& x, float& y, float& w,
                            float& h) {
    const DruckPosInfo& pos = element.getPosInfo();
    const int32_t modus = pos.modus;
    if (modus == DruckPosInfo::SEITE || modus == DruckPosInfo::SEITE_RESERVIERT) {
        w = HPDF_Page_GetWidth(seite.seite);
        h = HPDF_Page_GetHeight(seite.seite);
        x = HaruZeichenHilfe_links(element, 0, w);
        y = static_cast<float>(pos.y.get(h, DruckPosition::PT));
        return true;
    }
    if (modus == DruckPosInfo::INHALT_RESERVIERT) {
        w = seite.inhalt.breite();
        h = seite.inhalt.hoehe();
        x = HaruZeichenHilfe_links(element, seite.inhalt.links, w);
        y = seite.inhalt.oben + static_cast<float>(pos.y.get(h, DruckPosition::PT));
        return true;
    }
    // x, y, w and h stay untouched on this path, so a caller must not use them after false.
    VEMOPRINT_LOGTEXT_ERROR(std::string(modus == DruckPosInfo::FLIESSEND ? "ERROR003" : "ERROR004"));
    VEMOPRINT_LOGTEXT_ERROR(std::string("ERROR005"));
    return false;
}
