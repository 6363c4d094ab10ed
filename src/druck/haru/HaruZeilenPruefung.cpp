#include "druck/haru/HaruZeilenPruefung.h"

#include "druck/DruckElement.h"
#include "druck/DruckPosition.h"
#include "druck/haru/HaruElementArt.h"
#include "util/PrintLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

float mm(float punkte) {
    static const float PT_JE_MM = static_cast<float>(DruckPosition(1.0, DruckPosition::MM).get(0, DruckPosition::PT));
    return punkte / PT_JE_MM;
}

// How far two spans overlap (negative when apart).
float ueberlappung(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool deckt(const HaruSeitenBox& a, float links, float oben, float rechts, float unten) {
    return ueberlappung(a.links, a.rechts, links, rechts) > HaruZeilenPruefung::UEBERDECKUNG &&
           ueberlappung(a.oben, a.unten, oben, unten) > HaruZeilenPruefung::UEBERDECKUNG;
}

std::string position(float links, float oben) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.1f mm, %.1f mm)", static_cast<double>(mm(links)),
                  static_cast<double>(mm(oben)));
    return text;
}

} // namespace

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

void HaruZeilenPruefung::zeile(const HaruSeitenInfo& seite, const DruckElement& element, float links, float oben,
                               float rechts, float unten) {
    if (!(std::isfinite(links) && std::isfinite(oben) && std::isfinite(rechts) && std::isfinite(unten))) {
        return; // not drawn: the drawing reports it
    }
    if (m_letzte == nullptr || m_letzteNummer != seite.seitenNummer) {
        m_letzte = &m_seiten[seite.seitenNummer];
        m_letzteNummer = seite.seitenNummer;
    }
    m_letzte->zeilen.push_back(
        Zeile{&element, links, oben, rechts, unten, m_oberstes, m_folge++, m_bereich == FLUSS});
}

void HaruZeilenPruefung::zeileGedreht(const HaruSeitenInfo& seite, const DruckElement& element, float x,
                                      float grundlinie, float laenge, float oben, float unten, float grad) {
    if (seite.seite == nullptr) {
        return;
    }
    const float breite = HPDF_Page_GetWidth(seite.seite);
    const float hoehe = HPDF_Page_GetHeight(seite.seite);
    // The library turns counter-clockwise with y upwards: on this page's y downwards, -sin.
    const double r = static_cast<double>(grad) / 180.0 * 3.14159265358979;
    const float c = static_cast<float>(std::cos(r));
    const float s = static_cast<float>(std::sin(r));
    const float eckeX[2] = {0, laenge};
    const float eckeY[2] = {oben, unten};
    float linksMin = 0;
    float obenMin = 0;
    bool ausserhalb = false;
    bool erste = true;
    for (float ex : eckeX) {
        for (float ey : eckeY) {
            const float px = x + ex * c - ey * s;
            const float py = grundlinie - ex * s + ey * c;
            if (!std::isfinite(px) || !std::isfinite(py)) {
                return;
            }
            if (erste || px < linksMin) {
                linksMin = px;
            }
            if (erste || py < obenMin) {
                obenMin = py;
            }
            erste = false;
            ausserhalb = ausserhalb || px < -SEITENRAND || px > breite + SEITENRAND || py < -SEITENRAND ||
                         py > hoehe + SEITENRAND;
        }
    }
    if (ausserhalb) {
        melde(element, seite.seitenNummer, linksMin, obenMin, "ragt ueber den Seitenrand");
    }
}

void HaruZeilenPruefung::reserviert(const HaruSeitenInfo& seite, const HaruSeitenBox& box) {
    m_seiten[seite.seitenNummer].reservierungen.push_back(box);
}

bool HaruZeilenPruefung::ueberdeckt(const HaruSeitenInfo& seite, const DruckElement* oberstes,
                                    const HaruSeitenBox& box) const {
    const auto gefunden = m_seiten.find(seite.seitenNummer);
    if (oberstes == nullptr || gefunden == m_seiten.end()) {
        return false;
    }
    const std::vector<Zeile>& zeilen = gefunden->second.zeilen;
    // The element drew last: its lines stand at the end.
    for (auto z = zeilen.rbegin(); z != zeilen.rend() && z->oberstes == oberstes; ++z) {
        if (deckt(box, z->links, z->oben, z->rechts, z->unten)) {
            return true;
        }
    }
    return false;
}

void HaruZeilenPruefung::melde(const DruckElement& element, int32_t seite, float links, float oben,
                               const std::string& was) {
    auto eintrag = m_befunde.find(&element);
    if (eintrag == m_befunde.end()) {
        eintrag = m_befunde.emplace(&element, Befund()).first;
        eintrag->second.reihenfolge = m_befunde.size();
    }
    Befund& befund = eintrag->second;
    // A rotated line comes in while drawing, the others once all pages are drawn: the first page wins.
    if (befund.seiten.empty() || seite < *befund.seiten.begin()) {
        befund.links = links;
        befund.oben = oben;
        befund.was = was;
    }
    befund.seiten.insert(seite);
}

void HaruZeilenPruefung::pruefeSeite(const HaruSeitenInfo& info, Seite& seite) {
    std::vector<Zeile>& zeilen = seite.zeilen;
    if (zeilen.empty() || info.seite == nullptr) {
        return;
    }
    const float breite = HPDF_Page_GetWidth(info.seite);
    const float hoehe = HPDF_Page_GetHeight(info.seite);
    const HaruSeitenBox& fluss = info.fluss;
    for (const Zeile& z : zeilen) {
        if (z.links < -SEITENRAND || z.rechts > breite + SEITENRAND || z.oben < -SEITENRAND ||
            z.unten > hoehe + SEITENRAND) {
            melde(*z.element, info.seitenNummer, z.links, z.oben, "ragt ueber den Seitenrand");
            continue;
        }
        if (!z.fluss) {
            continue;
        }
        if (z.oben < fluss.oben - UEBERDECKUNG || z.unten > fluss.unten + UEBERDECKUNG) {
            melde(*z.element, info.seitenNummer, z.links, z.oben, "ragt ueber den Flussbereich");
            continue;
        }
        for (const HaruSeitenBox& reservierung : seite.reservierungen) {
            if (deckt(reservierung, z.links, z.oben, z.rechts, z.unten)) {
                melde(*z.element, info.seitenNummer, z.links, z.oben, "liegt in einem reservierten Bereich");
                break;
            }
        }
    }
    // Sweep from left to right: only lines still open at a line's left edge can cover it.
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.links < b.links; });
    std::vector<const Zeile*> offen;
    for (const Zeile& z : zeilen) {
        size_t behalten = 0;
        for (const Zeile* a : offen) {
            if (a->rechts - z.links <= UEBERDECKUNG) {
                continue; // closed for this and every later line
            }
            offen[behalten++] = a;
            if (a->element == z.element ||
                ueberlappung(a->oben, a->unten, z.oben, z.unten) <= UEBERDECKUNG ||
                std::min(a->rechts, z.rechts) - z.links <= UEBERDECKUNG) {
                continue;
            }
            // The line drawn later covers the other.
            const Zeile& spaeter = a->folge > z.folge ? *a : z;
            const Zeile& frueher = a->folge > z.folge ? z : *a;
            melde(*spaeter.element, info.seitenNummer, spaeter.links, spaeter.oben,
                  "ueberdeckt Element >" + HaruElementArt_name(*frueher.element) + "< bei " +
                      position(frueher.links, frueher.oben));
        }
        offen.resize(behalten);
        offen.push_back(&z);
    }
}

void HaruZeilenPruefung::pruefe(const std::vector<std::unique_ptr<HaruSeitenInfo> >& seiten) {
    for (const std::unique_ptr<HaruSeitenInfo>& info : seiten) {
        const auto seite = m_seiten.find(info->seitenNummer);
        if (seite != m_seiten.end()) {
            pruefeSeite(*info, seite->second);
        }
    }
    std::vector<std::pair<const DruckElement*, const Befund*> > folge;
    for (const auto& befund : m_befunde) {
        folge.emplace_back(befund.first, &befund.second);
    }
    std::sort(folge.begin(), folge.end(),
              [](const std::pair<const DruckElement*, const Befund*>& a,
                 const std::pair<const DruckElement*, const Befund*>& b) {
                  return a.second->reihenfolge < b.second->reihenfolge;
              });
    for (const auto& eintrag : folge) {
        const Befund& befund = *eintrag.second;
        VEMOPRINT_LOG_ERROR(512, "Textzeile von Element >%.160s< auf Seite %d bei %s %.200s - auf %d Seite(n)",
                            HaruElementArt_name(*eintrag.first).c_str(), static_cast<int>(*befund.seiten.begin()),
                            position(befund.links, befund.oben).c_str(), befund.was.c_str(),
                            static_cast<int>(befund.seiten.size()));
    }
    m_seiten.clear();
    m_letzte = nullptr;
    m_befunde.clear();
}
