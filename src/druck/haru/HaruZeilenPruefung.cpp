/*
 * Gathers the boxes of text lines while a document is drawn and finally logs one error per element
 * whose text leaves the page or the flow area, stands in a reserved area or covers another
 * element's line. Drawing records lines and reservations, with a Bereichswahl in force to say
 * which area and topmost element the lines belong to. The closing check goes page by page, sorts
 * the lines, logs and empties the state. Lines refer to their element by its index in m_befunde,
 * and one finding silences the element for the rest of that page.
 */
#include "druck/haru/HaruZeilenPruefung.h"

#include "druck/DruckElement.h"
#include "druck/DruckPosition.h"
#include "druck/haru/HaruElementArt.h"
#include "util/PrintLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

float mm(float punkte) {
    // Converted once and kept; taking the factor from DruckPosition ties the logged millimetres to
    // the layout's own conversion.
    static const float PT_JE_MM = static_cast<float>(DruckPosition(1.0, DruckPosition::MM).get(0, DruckPosition::PT));
    return punkte / PT_JE_MM;
}

// How far two spans overlap (negative when apart).
float ueberlappung(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool deckt(const HaruSeitenBox& a, float links, float oben, float rechts, float unten) {
    return HaruZeilenPruefung::decken(a, HaruSeitenBox(links, oben, rechts, unten));
}

std::string position(float links, float oben) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.1f mm, %.1f mm)", static_cast<double>(mm(links)),
                  static_cast<double>(mm(oben)));
    return text;
}

} // namespace

// Switches area and topmost element for its lifetime. The old values are saved in the initialiser
// list before the body overwrites them, and the destructor puts them back, also when an exception
// ends drawing, so that nested selections unwind in order.
HaruZeilenPruefung::Bereichswahl::Bereichswahl(HaruZeilenPruefung& pruefung, Bereich bereich,
                                               const DruckElement* oberstes)
    : m_pruefung(pruefung), m_vorher(pruefung.m_bereich), m_vorherOberstes(pruefung.m_oberstes) {
    pruefung.m_bereich = bereich;
    pruefung.m_oberstes = oberstes;
}

HaruZeilenPruefung::Bereichswahl::~Bereichswahl() {
    m_pruefung.m_bereich = m_vorher;
    m_pruefung.m_oberstes = m_vorherOberstes;
}

bool HaruZeilenPruefung::decken(const HaruSeitenBox& a, const HaruSeitenBox& b) {
    // Both axes must overlap by more than the tolerance: spans 0 to 10 and 8 to 20 overlap by 2,
    // spans 0 to 10 and 15 to 20 by -5.
    return ueberlappung(a.links, a.rechts, b.links, b.rechts) > UEBERDECKUNG &&
           ueberlappung(a.oben, a.unten, b.oben, b.unten) > UEBERDECKUNG;
}

HaruZeilenPruefung::Seite& HaruZeilenPruefung::seiteVon(const HaruSeitenInfo& seite) {
    // Successive lines mostly fall on the same page, so the last one is remembered. The pointer
    // relies on the map leaving its values in place when pages are added.
    if (m_letzte == nullptr || m_letzteNummer != seite.seitenNummer) {
        m_letzte = &m_seiten[seite.seitenNummer];
        m_letzteNummer = seite.seitenNummer;
    }
    return *m_letzte;
}

uint32_t HaruZeilenPruefung::nummerVon(const DruckElement& element) {
    if (&element != m_letztesElement) {
        // The number offered is the index the next record will get. A known element keeps its old
        // number because emplace does not overwrite; a new one gets its record at once, so that
        // number and index agree.
        const auto eintrag = m_elemente.emplace(&element, static_cast<uint32_t>(m_befunde.size()));
        if (eintrag.second) {
            m_befunde.emplace_back();
            m_befunde.back().element = &element;
        }
        m_letztesElement = &element;
        m_letztesElementNummer = eintrag.first->second;
    }
    return m_letztesElementNummer;
}

void HaruZeilenPruefung::neueZeile(const HaruSeitenInfo& seite, const DruckElement& element,
                                   const HaruSeitenBox& box, int32_t gedreht) {
    const bool fluss = m_bereich == FLUSS;
    // The flow limits are copied now, so a later change to the page's flow area does not alter
    // what this line is measured against. Page-bound lines get zeros, which the check does not
    // read. m_folge numbers the lines in drawing order.
    seiteVon(seite).zeilen.push_back(Zeile{box.links, box.oben, box.rechts, box.unten, fluss ? seite.fluss.oben : 0,
                                           fluss ? seite.fluss.unten : 0, m_oberstes, nummerVon(element), m_folge++,
                                           gedreht, fluss});
}

void HaruZeilenPruefung::zeile(const HaruSeitenInfo& seite, const DruckElement& element, float links, float oben,
                               float rechts, float unten) {
    // A NaN would also break the ordering that the sort in pruefeSeite needs.
    if (!(std::isfinite(links) && std::isfinite(oben) && std::isfinite(rechts) && std::isfinite(unten))) {
        return; // not drawn: the drawing reports it
    }
    neueZeile(seite, element, HaruSeitenBox(links, oben, rechts, unten), -1);
}

void HaruZeilenPruefung::zeileGedreht(const HaruSeitenInfo& seite, const DruckElement& element, float x,
                                      float grundlinie, float von, float bis, float oben, float unten, float grad) {
    // The library turns counter-clockwise with y upwards; this page's y runs downwards.
    const double r = static_cast<double>(grad) / 180.0 * 3.14159265358979;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    const float eckeX[4] = {von, bis, bis, von};
    const float eckeY[4] = {oben, oben, unten, unten};
    // Keeps the true corners and the two unit directions along and across the baseline for the
    // exact test; the bounding box serves the quick ones.
    Ecken e{{0, 0, 0, 0}, {0, 0, 0, 0}, {{c, -s}, {s, c}}};
    HaruSeitenBox box;
    for (int i = 0; i < 4; ++i) {
        // At 90 degrees c is 0 and s is 1: a corner 10 along the baseline lands at x and 10 above
        // grundlinie, so the text climbs the page.
        e.x[i] = x + eckeX[i] * c + eckeY[i] * s;
        e.y[i] = grundlinie - eckeX[i] * s + eckeY[i] * c;
        if (!std::isfinite(e.x[i]) || !std::isfinite(e.y[i])) {
            return;
        }
        // The first corner sets all four edges; starting from the box's zeros would stretch it to
        // the page's corner.
        box.links = i == 0 ? e.x[i] : std::min(box.links, e.x[i]);
        box.rechts = i == 0 ? e.x[i] : std::max(box.rechts, e.x[i]);
        box.oben = i == 0 ? e.y[i] : std::min(box.oben, e.y[i]);
        box.unten = i == 0 ? e.y[i] : std::max(box.unten, e.y[i]);
    }
    // Reached only with four finite corners, so nothing half-built is stored. The corners go in
    // first, and their index links the line to them.
    Seite& ziel = seiteVon(seite);
    ziel.gedreht.push_back(e);
    neueZeile(seite, element, box, static_cast<int32_t>(ziel.gedreht.size() - 1));
}

void HaruZeilenPruefung::reserviert(const HaruSeitenInfo& seite, const HaruSeitenBox& box) {
    // Tested only in the closing check, so a reservation also counts for lines recorded before it.
    m_seiten[seite.seitenNummer].reservierungen.push_back(box);
}

HaruZeilenPruefung::Ecken HaruZeilenPruefung::ecken(const Seite& seite, const Zeile& z) const {
    // An upright line gets corners in the same order with the page's axes, so one test serves any
    // pairing of turned and upright lines.
    if (z.gedreht >= 0) {
        return seite.gedreht[static_cast<size_t>(z.gedreht)];
    }
    return Ecken{{z.links, z.rechts, z.rechts, z.links}, {z.oben, z.oben, z.unten, z.unten}, {{1, 0}, {0, 1}}};
}

bool HaruZeilenPruefung::decken(const Ecken& a, const Ecken& b) {
    // Separating axis test: two rectangles are apart if their projections on an edge direction of
    // either one are apart, hence two axes from each. The axes have length 1, so the overlap is in
    // points and comparable with UEBERDECKUNG.
    for (const Ecken* r : {&a, &b}) {
        for (int achse = 0; achse < 2; ++achse) {
            const float ax = r->achse[achse][0];
            const float ay = r->achse[achse][1];
            float aMin = 0;
            float aMax = 0;
            float bMin = 0;
            float bMax = 0;
            for (int i = 0; i < 4; ++i) {
                const float pa = a.x[i] * ax + a.y[i] * ay;
                const float pb = b.x[i] * ax + b.y[i] * ay;
                aMin = i == 0 ? pa : std::min(aMin, pa);
                aMax = i == 0 ? pa : std::max(aMax, pa);
                bMin = i == 0 ? pb : std::min(bMin, pb);
                bMax = i == 0 ? pb : std::max(bMax, pb);
            }
            if (ueberlappung(aMin, aMax, bMin, bMax) <= UEBERDECKUNG) {
                return false;
            }
        }
    }
    return true;
}

bool HaruZeilenPruefung::ueberdeckt(const HaruSeitenInfo& seite, const DruckElement* oberstes,
                                    const HaruSeitenBox& box) const {
    const auto gefunden = m_seiten.find(seite.seitenNummer);
    // A null oberstes would match lines recorded without a topmost element, so it is answered at
    // once.
    if (oberstes == nullptr || gefunden == m_seiten.end()) {
        return false;
    }
    const std::vector<Zeile>& zeilen = gefunden->second.zeilen;
    // The element drew last: its lines stand at the end (a turned one by its bounding box).
    for (auto z = zeilen.rbegin(); z != zeilen.rend() && z->oberstes == oberstes; ++z) {
        if (deckt(box, z->links, z->oben, z->rechts, z->unten)) {
            return true;
        }
    }
    return false;
}

void HaruZeilenPruefung::melde(const Zeile& z, int32_t seite, Art art, const Zeile* anderes) {
    Befund& befund = m_befunde[z.element];
    // Page numbers start at 1, so 0 means no finding yet. Findings on pages 3, 3 and 5 give
    // ersteSeite 3 and seiten 2; the count holds only while a page's findings arrive together.
    if (befund.letzteSeite == seite) {
        return;
    }
    if (befund.letzteSeite == 0) {
        // The pages come in order: the first finding stands for the element.
        befund.ersteSeite = seite;
        befund.links = z.links;
        befund.oben = z.oben;
        befund.art = art;
        if (anderes != nullptr) {
            befund.anderes = m_befunde[anderes->element].element;
            befund.andereLinks = anderes->links;
            befund.andereOben = anderes->oben;
        }
        m_reihenfolge.push_back(z.element);
    }
    befund.letzteSeite = seite;
    ++befund.seiten;
}

void HaruZeilenPruefung::pruefePaar(const Seite& seite, const Zeile& a, const Zeile& b, int32_t nummer) {
    // The cheap comparisons come first: lines of one element are not held against each other, and
    // bounding boxes that do not meet settle the pair.
    if (a.element == b.element || ueberlappung(a.oben, a.unten, b.oben, b.unten) <= UEBERDECKUNG ||
        ueberlappung(a.links, a.rechts, b.links, b.rechts) <= UEBERDECKUNG) {
        return;
    }
    // A flow line is reported for the page-bound line it crossed, whichever came first; else the later one.
    const bool aGemeldet = a.fluss != b.fluss ? a.fluss : a.folge > b.folge;
    // A flow line with folge 3 is reported against a page-bound line with folge 9; of two flow
    // lines with 3 and 9 it is the one with 9.
    const Zeile& gemeldete = aGemeldet ? a : b;
    const Zeile& andere = aGemeldet ? b : a;
    if (gemeldet(gemeldete, nummer)) {
        return;
    }
    if ((a.gedreht >= 0 || b.gedreht >= 0) && !decken(ecken(seite, a), ecken(seite, b))) {
        return; // only their bounding boxes meet
    }
    melde(gemeldete, nummer, UEBER_ZEILE, &andere);
}

void HaruZeilenPruefung::pruefeSeite(const HaruSeitenInfo& info, Seite& seite, int32_t nummer) {
    std::vector<Zeile>& zeilen = seite.zeilen;
    if (zeilen.empty() || info.seite == nullptr) {
        return;
    }
    const float breite = HPDF_Page_GetWidth(info.seite);
    const float hoehe = HPDF_Page_GetHeight(info.seite);
    for (const Zeile& z : zeilen) {
        if (z.links < -SEITENRAND || z.rechts > breite + SEITENRAND || z.oben < -SEITENRAND ||
            z.unten > hoehe + SEITENRAND) {
            melde(z, nummer, UEBER_SEITENRAND);
            continue;
        }
        // Page-bound lines may stand outside the flow area. A turned line's bounding box can reach
        // further than its text, so it is not held against the flow area or the reservations.
        if (!z.fluss || z.gedreht >= 0) {
            continue;
        }
        if (z.oben < z.flussOben - UEBERDECKUNG || z.unten > z.flussUnten + UEBERDECKUNG) {
            melde(z, nummer, UEBER_FLUSSBEREICH);
            continue;
        }
        for (const HaruSeitenBox& reservierung : seite.reservierungen) {
            if (deckt(reservierung, z.links, z.oben, z.rechts, z.unten)) {
                melde(z, nummer, IN_RESERVIERUNG);
                break;
            }
        }
    }
    // Sweep from left to right: only lines still open at a line's left edge can cover it.
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        // folge settles equal left edges, so the order does not depend on the sort.
        return a.links != b.links ? a.links < b.links : a.folge < b.folge;
    });
    // Both lists point into zeilen, which must not be sorted or extended while the sweep runs.
    std::vector<const Zeile*> offen;    // of elements without a finding on this page
    std::vector<const Zeile*> erledigt; // of elements with one: they can only get a line reported
    for (const Zeile& z : zeilen) {
        size_t behalten = 0;
        for (const Zeile* a : offen) {
            // A line ending at 120 is dropped once z starts at 150; later lines start no further
            // left.
            if (a->rechts - z.links <= UEBERDECKUNG) {
                continue; // closed for this and every later line
            }
            if (gemeldet(*a, nummer)) {
                erledigt.push_back(a);
                continue;
            }
            // Compacts the list in place: behalten never passes the reading position, so no unread
            // pointer is overwritten. If the pair reports a itself, a moves to erledigt at the
            // next line.
            offen[behalten++] = a;
            pruefePaar(seite, *a, z, nummer);
        }
        offen.resize(behalten);
        // Lines of elements reported here can only get z reported: done at its first finding, so that
        // stacked lines cost one pair each.
        size_t i = 0;
        behalten = 0;
        for (; i < erledigt.size() && !gemeldet(z, nummer); ++i) {
            const Zeile* a = erledigt[i];
            if (a->rechts - z.links <= UEBERDECKUNG) {
                continue;
            }
            erledigt[behalten++] = a;
            pruefePaar(seite, *a, z, nummer);
        }
        // Removes only the gap between the kept and the unread entries: with behalten 2 and i 5,
        // entries 2 to 4 go and those from 5 on stay for later lines.
        erledigt.erase(erledigt.begin() + static_cast<std::ptrdiff_t>(behalten),
                       erledigt.begin() + static_cast<std::ptrdiff_t>(i));
        (gemeldet(z, nummer) ? erledigt : offen).push_back(&z);
    }
}

std::string HaruZeilenPruefung::was(const Befund& befund) {
    switch (befund.art) {
    case UEBER_FLUSSBEREICH:
        return "ragt ueber den Flussbereich";
    case IN_RESERVIERUNG:
        return "liegt in einem reservierten Bereich";
    case UEBER_ZEILE:
        // anderes is set for this kind, as pruefePaar passes the other line along.
        return "ueberdeckt Element >" + HaruElementArt_name(*befund.anderes) + "< bei " +
               position(befund.andereLinks, befund.andereOben);
    case UEBER_SEITENRAND:
        break;
    }
    return "ragt ueber den Seitenrand";
}

void HaruZeilenPruefung::pruefe(const std::vector<std::unique_ptr<HaruSeitenInfo> >& seiten,
                                int32_t vorherigeSeiten) {
    // The pages have to come in ascending order, since melde takes the first finding as the
    // element's first page. Pages without recorded lines or reservations have no entry and are
    // skipped.
    for (const std::unique_ptr<HaruSeitenInfo>& info : seiten) {
        const auto seite = m_seiten.find(info->seitenNummer);
        if (seite != m_seiten.end()) {
            pruefeSeite(*info, seite->second, info->seitenNummer);
        }
    }
    // Logged in the order of the first findings. vorherigeSeiten shifts the page number: page 3
    // after 10 earlier pages is logged as 13.
    for (uint32_t nummer : m_reihenfolge) {
        const Befund& befund = m_befunde[nummer];
        // The texts are built only when the line is written.
        VEMOPRINT_LOG_ERROR(512, "Textzeile von Element >%.160s< auf Seite %d bei %s %.200s - auf %d Seite(n)",
                            HaruElementArt_name(*befund.element).c_str(),
                            static_cast<int>(static_cast<int64_t>(befund.ersteSeite) + vorherigeSeiten),
                            position(befund.links, befund.oben).c_str(), was(befund).c_str(),
                            static_cast<int>(befund.seiten));
    }
    // The remembered page and element are reset with the containers; otherwise the next line could
    // use a pointer into the emptied map or an index into the emptied m_befunde.
    m_seiten.clear();
    m_letzte = nullptr;
    m_letztesElement = nullptr;
    m_elemente.clear();
    m_befunde.clear();
    m_reihenfolge.clear();
}
