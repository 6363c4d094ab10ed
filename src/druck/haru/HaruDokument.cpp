/*
 * Lays out and draws one print document, page by page, into a libHaru document. ausgabe builds the
 * atoms, hands them to zeichne and afterwards runs the line check and writes the bookmarks.
 * zeichne handles page-bound elements and the flow in one pass over the list, and leaves elements
 * counted from the document's end until the pages are known. Page-bound boxes narrow a page's flow
 * area through reserviere, and the flow reads that area when it enters the page, so the order of
 * the elements matters. Pages come into being on demand in getSeite, without gaps, and are counted
 * against a page budget that several documents may share.
 */
#include "druck/haru/HaruDokument.h"

#include "PrintAPI.h"
#include "druck/DruckDokument.h"
#include "druck/haru/HaruAtomFabrik.h"
#include "druck/haru/HaruElementArt.h"
#include "druck/haru/HaruFile.h"
#include "druck/haru/HaruReservierung.h"
#include "druck/haru/HaruSeitenAnlage.h"
#include "druck/haru/atome/HaruFortsetzbar.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "util/OutputChannelException.h"
#include "util/PrintLog.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Takes 64 bits because the deferred elements in zeichne work out their page numbers in that
// width.
void meldeZuVieleSeiten(int64_t seite) {
    VEMOPRINT_LOG_ERROR(256, "Element benoetigt Seite %lld, hoechstens %d Seiten je Datei - Ausgabe wird ignoriert",
                        static_cast<long long>(seite), static_cast<int>(HaruDokument::MAX_SEITEN));
}

// The same slack the divisible atoms use, so that both sides agree on whether a piece fits.
const float STUECK_TOLERANZ = HaruFortsetzbar::TOLERANZ;

} // namespace

// Reports an element once per document. The set is needed because an element can get here again
// after being measured for another page, or with a later piece.
void HaruDokument::meldeZuHoch(const DruckElement& element, float hoehe, float flussHoehe) {
    if (!m_zuHochGemeldet.insert(&element).second) {
        return;
    }
    // The variable of the spacing before wins when both sides have one; with neither, the height
    // holds no such value and is printed below.
    const std::string& variable = !element.getAbstandDavorVariable().empty() ? element.getAbstandDavorVariable()
                                                                             : element.getAbstandDanachVariable();
    if (!variable.empty()) {
        // The height holds a value from the output context, which may be a case value: named by its variable.
        VEMOPRINT_LOG_ERROR(512,
                            "Element >%.160s< ist mit dem Abstand aus Variable %.128s hoeher als die Seite "
                            "(Flussbereich %.2f pt) - wird ueber den Seitenrand hinaus gezeichnet",
                            HaruElementArt_name(element).c_str(), variable.c_str(), static_cast<double>(flussHoehe));
        return;
    }
    VEMOPRINT_LOG_ERROR(512,
                        "Element >%.160s< ist mit %.2f pt hoeher als die Seite (Flussbereich %.2f pt) - wird ueber "
                        "den Seitenrand hinaus gezeichnet",
                        HaruElementArt_name(element).c_str(), static_cast<double>(hoehe),
                        static_cast<double>(flussHoehe));
}

void HaruDokument::meldeRueckwaerts(const DruckElement& element) {
    const std::string art = HaruElementArt_name(element);
    const std::string& variable = element.getSeitenbereichVariable();
    const int seiten = static_cast<int>(getAnzahlSeiten());
    if (!variable.empty()) {
        // The range's text may come from a case value: named by its variable and length.
        VEMOPRINT_LOG_ERROR(512,
                            "Seitenbereich aus >%.128s< [%lu Zeichen] von Element >%.160s< beginnt im Dokument mit "
                            "%d Seiten nach seiner letzten Seite - Ausgabe wird ignoriert",
                            variable.c_str(), static_cast<unsigned long>(element.getSeitenbereichLaenge()), art.c_str(),
                            seiten);
        return;
    }
    VEMOPRINT_LOG_ERROR(512,
                        "Seitenbereich >druckbereich< von Element >%.160s< beginnt im Dokument mit %d Seiten nach "
                        "seiner letzten Seite - Ausgabe wird ignoriert",
                        art.c_str(), seiten);
}

// Without a budget from outside the document creates its own, and m_budget then refers into
// m_eigenesBudget. The latter must therefore stay declared first in the class, since members are
// initialised in order of declaration.
HaruDokument::HaruDokument(HaruFile& fonts, DruckDokument& dokument, bool mehrereDokumente, HaruSeitenBudget* budget)
    : m_hpdf(fonts.getHPDFDoc()), m_fonts(fonts), m_dokument(dokument), m_mehrereDokumente(mehrereDokumente),
      m_eigenesBudget(budget != nullptr ? nullptr : new HaruSeitenBudget()),
      m_budget(budget != nullptr ? *budget : *m_eigenesBudget), m_abstand(m_zeilenPruefung) {}

HaruDokument::~HaruDokument() {}

HPDF_Font HaruDokument::getFont(DruckText::SchriftArt art, bool fett, bool kursiv) {
    return m_fonts.getFont(art, fett, kursiv);
}

// Charges the budget before the page is created, then draws the elements with an open-ended range
// on it. Their boxes are thus reserved before the flow first sees the page.
std::unique_ptr<HaruSeitenInfo> HaruDokument::getNewSeite(int32_t nummer) {
    m_budget.belege();
    std::unique_ptr<HaruSeitenInfo> info = HaruSeitenAnlage_neu(m_hpdf, m_dokument, nummer);
    for (HaruElement* atom : m_laufendeSeitenElemente) {
        if (atom->getDruckElement()->getPosInfo().seiten.enthaelt(nummer)) {
            // The page is not in m_seiten yet, so it has to be passed as a pointer. The overload
            // taking a number would ask getSeite for it, which would create the page again without
            // end.
            anwenden(atom, info.get());
        }
    }
    return info;
}

// Page numbers start at 1, and 0 asks for a new page at the end. Missing pages in between are
// created too: with 2 pages, asking for 5 creates 3, 4 and 5. Null is returned above MAX_SEITEN,
// so callers must check.
HaruSeitenInfo* HaruDokument::getSeite(uint32_t nummer) {
    if (nummer == 0) {
        nummer = static_cast<uint32_t>(m_seiten.size()) + 1;
    }
    if (nummer > static_cast<uint32_t>(MAX_SEITEN)) {
        meldeZuVieleSeiten(nummer);
        return nullptr;
    }
    while (m_seiten.size() < nummer) {
        m_seiten.push_back(getNewSeite(static_cast<int32_t>(m_seiten.size()) + 1));
    }
    return m_seiten[nummer - 1].get();
}

bool HaruDokument::anwenden(HaruElement* atom, uint32_t seitenNummer) {
    // Refused here because getSeite would take 0 as a request to append a page.
    if (seitenNummer == 0) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("ERROR002"));
        return false;
    }
    HaruSeitenInfo* seite = getSeite(seitenNummer);
    if (seite == nullptr) {
        return false;
    }
    return anwenden(atom, seite);
}

// Draws a page-bound element at the place its position gives it. False means nothing was drawn;
// true says nothing about whether it fitted.
bool HaruDokument::anwenden(HaruElement* atom, HaruSeitenInfo* seite) {
    if (atom == nullptr || seite == nullptr || seite->seite == nullptr || atom->getDruckElement() == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("ERROR005"));
        return false;
    }
    const DruckElement* element = atom->getDruckElement();
    float w;
    float h;
    float x;
    float y;
    if (!HaruSeitenAnlage_platz(*element, *seite, x, y, w, h)) {
        return false;
    }
    // Saves the graphics state so that the atom's settings do not leak into what is drawn next.
    // Each successful save needs the GRestore below.
    if (!HaruZeichenHilfe_sichern(seite->seite)) {
        return false;
    }
    // The atom has to be laid out for this page and width before it draws, because the same atom
    // may be drawn on several pages.
    atom->setzeOrt(seite, x, w);
    HaruBox box;
    {
        // Lives just for the drawing, so that what the atom reports to the line check counts as
        // this element's page-bound output.
        const HaruZeilenPruefung::Bereichswahl bereich(m_zeilenPruefung, HaruZeilenPruefung::SEITENGEBUNDEN, element);
        box = atom->zeichne(seite, x, y, w, h);
    }
    HPDF_Page_GRestore(seite->seite);
    lesezeichenInfo(element, seite->seite, box.y);
    // Elements in mode SEITE leave the flow area as it is, so the flow may run over them.
    if (element->getPosInfo().modus != DruckPosInfo::SEITE) {
        reserviere(*seite, box.x, box.y, box.breite, box.hoehe);
    }
    return true;
}

// The line check takes the right and bottom edges, the narrowing takes width and height: a box at
// 10, 20 of 100 by 30 goes to the check as 10, 20, 110, 50.
void HaruDokument::reserviere(HaruSeitenInfo& seite, float bx, float by, float bw, float bh) {
    m_zeilenPruefung.reserviert(seite, HaruSeitenBox(bx, by, bx + bw, by + bh));
    HaruReservierung_engeEin(seite.fluss, bx, by, bw, bh);
}

// c is the current page, p its data and y the next free position below the top of its flow area.
// For each flow element t is the page it should land on; t different from c means a page change. A
// return from inside the loop, in first-page printing, also skips the deferred elements.
bool HaruDokument::zeichne(std::vector<HaruElement*>& atome) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    int32_t c = 1;
    HaruSeitenInfo* p = nullptr;
    float y = 0;
    float vorigesOben = 0; // where the last flow element on the page began
    const DruckElement* voriges = nullptr; // that element
    float vorigesDanach = 0;               // and its spacing after, in y
    // The flow goes on at the top of page nummer, or of the next page with a flow area; false when
    // first-page printing ends there.
    auto obenAuf = [&](int32_t nummer) {
        p = getFlussSeite(nummer);
        if (p == nullptr) {
            return false;
        }
        // Taken from the page itself, as getFlussSeite may skip pages: asked for 3, it can answer
        // 4.
        c = p->seitenNummer;
        y = 0;
        vorigesOben = 0;
        voriges = nullptr;
        vorigesDanach = 0;
        return true;
    };
    std::vector<HaruElement*> aufgeschoben;
    bool seitengebunden = false;
    for (size_t i = 0; i < atome.size(); ++i) {
        HaruElement* atom = atome[i];
        const DruckElement* e = atom->getDruckElement();
        const DruckPosInfo& pos = e->getPosInfo();
        const int32_t f = pos.seiten.ersteSeite;
        const int32_t l = pos.seiten.letzteSeite;
        if (f > 0) {
            // A closed range that runs backwards is named with the others once the pages are counted.
            if (!atom->isEndElement() && ((l > 0 && f <= l) || l == -1)) {
                // An open end covers the pages that exist now. For 2 to -1 with 3 pages, it draws
                // on 2 and 3, and getNewSeite serves the later ones from m_laufendeSeitenElemente.
                const int32_t letzte = l == -1 ? getAnzahlSeiten() : l;
                if (f > MAX_SEITEN || letzte > MAX_SEITEN) {
                    meldeZuVieleSeiten(f > MAX_SEITEN ? f : letzte);
                    continue;
                }
                seitengebunden = true;
                if (l > 0) {
                    // Tells getFlussSeite up to which page a closed range may still take the whole
                    // flow area.
                    m_geschlossenBis = std::max(m_geschlossenBis, l);
                }
                for (int32_t q = f; q <= letzte; ++q) {
                    anwenden(atom, static_cast<uint32_t>(q));
                }
                if (l == -1) {
                    m_laufendeSeitenElemente.push_back(atom);
                }
            } else {
                aufgeschoben.push_back(atom);
                seitengebunden = true;
            }
            continue;
        }
        // Counted from the end, so it has to wait until the flow has made its pages. What remains
        // below, with first page 0, belongs to the flow.
        if (f < 0) {
            aufgeschoben.push_back(atom);
            seitengebunden = true;
            continue;
        }
        const DruckPosZwangsbedingung& zwang = pos.zwang;
        if (zwang.nichtVorSeite > MAX_SEITEN) {
            meldeZuVieleSeiten(zwang.nichtVorSeite);
            continue;
        }
        // The first page is fetched when the first flow element needs it, so page-bound elements
        // earlier in the list have already narrowed its flow area.
        if (p == nullptr && !obenAuf(c)) {
            return true;
        }
        int32_t t = c;
        if (c < zwang.nichtVorSeite) {
            VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 128, "Setze aktuelle Seite %d auf mindestseite %d", c,
                                     zwang.nichtVorSeite);
            // One jump serves both demands: on page 2 with a minimum of 5, t is 5, and a forced
            // break is not added on top. At y 0 a forced break does nothing, as the page's flow is
            // still empty.
            t = zwang.nichtVorSeite;
        } else if (zwang.neueSeite && y > 0) {
            VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 64, "%s", "Erzwinge Seitenumbruch");
            t = c + 1;
        }
        float w = p->fluss.breite();
        float hoehe = p->fluss.hoehe();
        float davor;
        float danach;
        // Laid out for its place on p and measured with the spacing the rules leave it.
        auto messe = [&]() {
            HaruAbstandsRegel::Lage lage{p,      HaruZeichenHilfe_links(*e, p->fluss.links, w),
                                         w,      hoehe,
                                         y,      vorigesOben,
                                         voriges, vorigesDanach};
            // Laying out comes before measuring because the height depends on the width and page.
            // The captured w and hoehe are references, so a second call after a page change
            // measures with the new page's values.
            atom->setzeOrt(p, lage.links, w);
            const float gemessen =
                m_abstand.ohneRueckzug(*atom, lage, m_abstand.flussHoehe(*atom, p, w, hoehe, davor, danach), davor, danach);
            // Read back because a refused spacing after of the element before moves the position
            // down; measuring can thus change y before anything is drawn.
            y = lage.y;
            vorigesDanach = lage.vorigesDanach;
            return gemessen;
        };
        float h = messe();
        // The spacing after, a text's own.
        auto abstandDanach = [&]() {
            return atom->isDavorDanachBeruecksichtigt() ? atom->eigenerAbstand(false) : danach;
        };
        // What must fit: a negative spacing after pulls the next element up, it makes no room.
        auto inhalt = [&]() { return abstandDanach() < 0 ? h - abstandDanach() : h; };
        // Taller than this page's flow area: in pieces from here, or drawn over its edge.
        auto inStuecken = [&]() {
            if (inhalt() <= hoehe) {
                return false;
            }
            if (beginneStuecke(*atom, p, w, hoehe, davor, danach)) {
                return true;
            }
            meldeZuHoch(*e, h, hoehe);
            return false;
        };
        // Asked before any page change, since a divisible element can start in the space left on
        // this page.
        bool fortsetzen = inStuecken();
        if (!fortsetzen && t == c) {
            if (inhalt() > hoehe - y) {
                // With a flow height of 700 and y at 650, an element needing 60 does not fit the
                // remaining 50 and moves on.
                t = c + 1;
            } else if (zwang.zusammenMitNaechstem) {
                t = zielMitFolgenden(atome, i, c, h, hoehe - y, zwang.neueSeite, p, w, hoehe);
            }
        }
        // A continued element skips this, because zeichneFortgesetzt gets t and changes the page
        // itself.
        if (!fortsetzen && t != c) {
            if (PrintAPI::isErsteSeiteDruck) {
                return true;
            }
            if (!obenAuf(t)) {
                return true;
            }
            // The page reached may lie beyond the one asked for.
            t = c;
            w = p->fluss.breite();
            hoehe = p->fluss.hoehe();
            // Laid out again for the page it lands on, where that page's flow area changes it.
            h = messe();
            fortsetzen = inStuecken();
        }
        if (fortsetzen) {
            // The cast cannot fail, since beginneStuecke answered true only after the same cast.
            // c, p and y are passed by reference and afterwards describe the place below the last
            // piece.
            if (!zeichneFortgesetzt(atome, i, dynamic_cast<HaruFortsetzbar&>(*atom), t, c, p, y)) {
                return true;
            }
            vorigesOben = 0;
            voriges = e;
            vorigesDanach = abstandDanach();
            continue;
        }
        if (HaruZeichenHilfe_sichern(p->seite)) {
            HaruBox box;
            {
                const HaruZeilenPruefung::Bereichswahl bereich(m_zeilenPruefung, HaruZeilenPruefung::FLUSS, e);
                // The atom starts below its spacing before. For a text davor is 0, because it
                // draws its own spacing inside its box.
                box = atom->zeichne(p, HaruZeichenHilfe_links(*e, p->fluss.links, w), p->fluss.oben + y + davor, w, hoehe);
            }
            HPDF_Page_GRestore(p->seite);
            lesezeichenInfo(e, p->seite, box.y);
            // The next element is placed by the measured h, not by the drawn height, so a
            // difference means a gap or an overlap. It is logged and the flow goes on with h.
            if (std::fabs(davor + box.hoehe + danach - h) > 0.001f) {
                VEMOPRINT_LOGTEXT_WARN(std::string("Fehler bei Berechnung der Elementhoehe!"));
                if (debugLogger != nullptr) {
                    std::ostringstream dump;
                    e->dump(dump);
                    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 4096, "Fehler bei Berechnung der Elementhoehe fuer DruckElement: %s",
                                             dump.str().c_str());
                }
            }
        }
        // This runs even if the graphics state could not be saved: the element is then missing,
        // but its space stays taken.
        vorigesOben = y + davor;
        voriges = e;
        vorigesDanach = abstandDanach();
        if (!std::isfinite(y + h)) {
            VEMOPRINT_LOG_ERROR(256, "Flussposition nach Element >%.160s< ist nicht endlich - neue Seite",
                                HaruElementArt_name(*e).c_str());
            // Puts y 1 pt past the flow area, so that the next element of positive height changes
            // the page: with 700 high and y 300, h becomes 401 and y 701.
            h = hoehe - y + 1;
        }
        y = y + h;
    }
    if (seitengebunden && m_seiten.empty()) {
        // Page-bound elements alone still get a page, before the deferred ones count the pages.
        getSeite(1);
    }
    for (HaruElement* atom : aufgeschoben) {
        const DruckPosInfoSeite& seiten = atom->getDruckElement()->getPosInfo().seiten;
        // Counted anew for each element, because a range with a positive last page may itself add
        // pages. With 5 pages n is 6, so -1 means page 5 and -2 page 4.
        const int64_t n = static_cast<int64_t>(getAnzahlSeiten()) + 1;
        const int64_t erste = seiten.ersteSeite < 0 ? seiten.ersteSeite + n : seiten.ersteSeite;
        const int64_t letzte = seiten.letzteSeite < 0 ? seiten.letzteSeite + n : seiten.letzteSeite;
        if (erste <= 0 || letzte <= 0) {
            continue; // a page this document does not have
        }
        if (erste > letzte) {
            meldeRueckwaerts(*atom->getDruckElement());
            continue;
        }
        // Checking the last page is enough, since the first is not larger here.
        if (letzte > MAX_SEITEN) {
            meldeZuVieleSeiten(letzte);
            continue;
        }
        for (int64_t q = erste; q <= letzte; ++q) {
            anwenden(atom, static_cast<uint32_t>(q));
        }
    }
    return true;
}

// Answers the first page from nummer on whose flow area is both higher and wider than the
// tolerance. If closed ranges end at page 3, a fully reserved page 3 is passed over, but a fully
// reserved page 4 ends the output with an exception. This keeps the search from creating useless
// pages up to the limit. Null must be handled by the caller.
HaruSeitenInfo* HaruDokument::getFlussSeite(int32_t nummer) {
    for (;; ++nummer) {
        if (nummer > MAX_SEITEN) {
            // The flow runs past the last page a file may have.
            m_budget.erschoepft();
        }
        HaruSeitenInfo* seite = getSeite(static_cast<uint32_t>(nummer));
        if (seite == nullptr || (seite->fluss.hoehe() > STUECK_TOLERANZ && seite->fluss.breite() > STUECK_TOLERANZ)) {
            return seite;
        }
        if (nummer > m_geschlossenBis) {
            // Past every closed range each following page is reserved alike: the flow could never be drawn.
            const std::string grund = vemo::util::getFormattedString(
                160, "Seite %d hat keinen Flussbereich - seitengebundene Elemente reservieren ihn ganz - Abbruch",
                static_cast<int>(nummer));
            VEMOPRINT_LOGTEXT_FATAL(grund);
            throw OutputChannelException(grund, __FILE__, __LINE__, OutputChannelException::AUSGABE_UNVOLLSTAENDIG);
        }
        if (PrintAPI::isErsteSeiteDruck) {
            return nullptr; // the flow would change pages
        }
        VEMOPRINT_LOG_DEBUG(96, "Seite %d hat keinen Flussbereich - der Fluss geht auf Seite %d weiter",
                            static_cast<int>(nummer), static_cast<int>(nummer) + 1);
    }
}

// False for an atom that cannot be divided as well as for one that declines. On true the atom is
// set up for pieces on this page, which zeichneFortgesetzt relies on.
bool HaruDokument::beginneStuecke(HaruElement& atom, HaruSeitenInfo* p, float w, float hoehe, float davor,
                                  float danach) {
    HaruFortsetzbar* stuecke = dynamic_cast<HaruFortsetzbar*>(&atom);
    const float links = HaruZeichenHilfe_links(*atom.getDruckElement(), p->fluss.links, w);
    return stuecke != nullptr && stuecke->stueckeBeginnen(p, links, w, hoehe, davor, danach);
}

// Finds the page for an element that must stay with the next one. summe is its height and rest the
// room left; the heights of the followers are added for as long as each is itself tied to its
// successor. With summe 80, rest 100 and a follower of 30, 110 exceeds 100 and the answer is c +
// 1. The answer is c when all fit, or a follower's minimum page when that lies later.
int32_t HaruDokument::zielMitFolgenden(const std::vector<HaruElement*>& atome, size_t i, int32_t c, float summe,
                                       float rest, bool neueSeite, HaruSeitenInfo* p, float w, float hoehe) {
    for (size_t j = i + 1; j < atome.size(); ++j) {
        HaruElement* naechstes = atome[j];
        const DruckPosInfo& naechstePos = naechstes->getDruckElement()->getPosInfo();
        const DruckPosZwangsbedingung& naechsterZwang = naechstePos.zwang;
        // Lays the follower out for this page just to measure it; zeichne does it again when its
        // turn comes.
        naechstes->setzeOrt(p, HaruZeichenHilfe_links(*naechstes->getDruckElement(), p->fluss.links, w), w);
        float nDavor;
        float nDanach;
        float hn = m_abstand.flussHoehe(*naechstes, p, w, hoehe, nDavor, nDanach);
        // An element that will continue is kept with its first piece only.
        const bool fortgesetzt = hn > hoehe && beginneStuecke(*naechstes, p, w, hoehe, nDavor, nDanach);
        if (fortgesetzt) {
            hn = dynamic_cast<HaruFortsetzbar&>(*naechstes).mindestHoehe();
        }
        if (naechsterZwang.nichtVorSeite > MAX_SEITEN) {
            break; // left out in its turn
        }
        if (c < naechsterZwang.nichtVorSeite) {
            return naechsterZwang.nichtVorSeite;
        }
        if (neueSeite || summe + hn > rest) {
            return c + 1;
        }
        summe += hn;
        // The chain ends at an element not tied further, or at one drawn in pieces, whose end will
        // stand on another page anyway.
        if (fortgesetzt || !naechsterZwang.zusammenMitNaechstem) {
            break;
        }
    }
    return c;
}

// Draws a divisible element piece by piece, changing the page between pieces, and leaves c, p and
// y at the end of the last one. The atom must have been prepared by beginneStuecke. False means
// that first-page printing ends the flow here.
bool HaruDokument::zeichneFortgesetzt(const std::vector<HaruElement*>& atome, size_t i, HaruFortsetzbar& stuecke,
                                      int32_t t, int32_t& c, HaruSeitenInfo*& p, float& y) {
    const DruckElement* e = atome[i]->getDruckElement();
    const DruckPosInfo& pos = e->getPosInfo();
    float w = p->fluss.breite();
    float hoehe = p->fluss.hoehe();
    // Starts on the next page when not even the smallest first piece fits: a minimum of 40 with 20
    // left moves on. At y 0 it stays, as turning the page would gain no room.
    if (t == c && y > 0 && stuecke.mindestHoehe() > hoehe - y + STUECK_TOLERANZ) {
        t = c + 1;
    }
    for (;;) {
        if (t != c) {
            if (PrintAPI::isErsteSeiteDruck) {
                return false;
            }
            p = getFlussSeite(t);
            if (p == nullptr) {
                return false;
            }
            w = p->fluss.breite();
            hoehe = p->fluss.hoehe();
            y = 0;
            c = p->seitenNummer;
            // The new page's flow area may have another width, so the remainder is laid out again
            // before its next piece is measured.
            stuecke.stueckeNeuLegen(p, HaruZeichenHilfe_links(*e, p->fluss.links, w), w, hoehe);
        }
        const float rest = hoehe - y;
        float platz = rest;
        float stueck = stuecke.stueckHoehe(platz);
        if (stueck > rest + STUECK_TOLERANZ) {
            // The piece exceeds the room left although it was asked to fit; it is reported and
            // still drawn, so the element keeps advancing.
            meldeZuHoch(*e, stueck, hoehe);
        }
        // Kept with the next element: the last lines go over with it when it does not fit below them.
        if (stuecke.schliesstAb(platz) && pos.zwang.zusammenMitNaechstem &&
            zielMitFolgenden(atome, i, c, stueck, rest, false, p, w, hoehe) != c) {
            float groesser = stueck;
            // Looks for the largest shorter piece whose remainder fits on the next page together
            // with the following element. If pieces shrink by lines of 12, a piece of 60 is
            // followed by tries of 48 and 36. Each round lowers the height by more than the
            // tolerance, so the search ends. Without a match platz keeps its value and the element
            // closes here after all.
            for (;;) {
                const float kleiner = groesser - 2 * STUECK_TOLERANZ;
                const float kandidat = stuecke.stueckHoehe(kleiner);
                if (kandidat >= groesser - STUECK_TOLERANZ) {
                    break;
                }
                // Tested as page c + 1 with its full height free, taking this page's flow width
                // and height as an estimate for the next.
                if (zielMitFolgenden(atome, i, c + 1, stuecke.restNach(kleiner), hoehe, false, p, w, hoehe) == c + 1) {
                    platz = kleiner;
                    stueck = kandidat;
                    break;
                }
                groesser = kandidat;
            }
        }
        if (!HaruZeichenHilfe_sichern(p->seite)) {
            return true; // left out at the nesting limit
        }
        HaruBox box;
        {
            const HaruZeilenPruefung::Bereichswahl bereich(m_zeilenPruefung, HaruZeilenPruefung::FLUSS, e);
            // Must get the same platz that stueck was measured with, otherwise y would not match
            // what is drawn.
            box = stuecke.zeichneStueck(p, HaruZeichenHilfe_links(*e, p->fluss.links, w), p->fluss.oben + y, w, hoehe, platz);
        }
        HPDF_Page_GRestore(p->seite);
        lesezeichenInfo(e, p->seite, box.y);
        y += stueck;
        if (stuecke.istFertig()) {
            return true;
        }
        // Makes the next round change the page before it measures again.
        t = c + 1;
    }
}

std::unique_ptr<HaruElement> HaruDokument::createHaruElement(const DruckElement* element) {
    return HaruAtomFabrik_erzeuge(this, element);
}

bool HaruDokument::lesezeichenInfo(const DruckElement* element, HPDF_Page seite, float y) {
    return m_gliederung.erstesZeichnen(element, seite, y);
}

// The order matters: the earlier pages are counted before this document adds its own, the outline
// is collected before drawing reports positions to it, and the line check waits until all pages
// are drawn.
bool HaruDokument::ausgabe() {
    const int32_t vorherigeSeiten = m_budget.getBelegt(); // the pages of the documents before in the file
    m_gliederung.sammle(m_dokument);
    std::vector<std::unique_ptr<HaruElement> > atome;
    std::vector<HaruElement*> zeiger;
    for (const ZeigerHandler<DruckElement>& element : m_dokument.getKinder()) {
        std::unique_ptr<HaruElement> atom = createHaruElement(element.get());
        if (atom) {
            zeiger.push_back(atom.get());
            atome.push_back(std::move(atom));
        }
    }
    // Some child got no atom. This is logged, and the others are still printed.
    if (atome.size() != m_dokument.getKinder().size()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("ERROR001"));
    }
    zeichne(zeiger);
    m_zeilenPruefung.pruefe(m_seiten, vorherigeSeiten);
    // Holds bare pointers into atome, so it is emptied before the atoms are destroyed.
    m_laufendeSeitenElemente.clear();
    atome.clear();
    erzeugeLesezeichen();
    return true;
}

bool HaruDokument::erzeugeLesezeichen() {
    // A document that produced no page passes null as its first page.
    return m_gliederung.erzeuge(m_hpdf, m_dokument, m_seiten.empty() ? nullptr : m_seiten.front()->seite,
                                m_mehrereDokumente);
}
