// Opening a page of a document and placing a page-bound element on it.
//
// Contract: HaruSeitenAnlage_neu adds an A4 portrait page to the library
// document and answers its record (the caller owns it): y downwards from the
// page's top, the content box the page less the document's margins, the flow
// area the content box (reservations come later). HaruSeitenAnlage_platz
// answers where a page-bound element is drawn on a page: x, y and the width
// and height its percentages refer to, from the page's corner (mode SEITE,
// SEITE_RESERVIERT) or the content box's (INHALT_RESERVIERT); false, with the
// error lines of a misplaced element, for any other mode.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

#include <hpdf.h>

#include <cstdint>
#include <memory>

class DruckDokument;
class DruckElement;

std::unique_ptr<HaruSeitenInfo> HaruSeitenAnlage_neu(HPDF_Doc dokument, const DruckDokument& druckDokument,
                                                     int32_t nummer);
bool HaruSeitenAnlage_platz(const DruckElement& element, const HaruSeitenInfo& seite, float& x, float& y, float& w,
                            float& h);
