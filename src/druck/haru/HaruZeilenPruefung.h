// Check of every text line a document draws: inside its page, a flow
// element's line inside its page's flow area and clear of the reservations
// of page-bound elements, and no line covering a line of another element.
//
// Contract: one per HaruDokument. The pagination says with Bereich which
// kind of element it draws next (a guard for each top-level element); the
// text atom hands over each line it draws (zeile, or zeileGedreht for a
// rotated or free text, checked against the page's edge only); the
// pagination hands over each reservation (reserviert). pruefe runs once
// all pages are drawn: it sorts and sweeps the lines of each page and logs
// one ERROR line per element (its kind, first page, position in mm, the
// number of pages it is reported on and what it crosses), never the text.
// Nothing is drawn differently. Points, y downwards from the page's top.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DruckElement;

class HaruZeilenPruefung {
public:
    // Beyond this a line covers a flow area's edge, a reservation or another line (both directions).
    static constexpr float UEBERDECKUNG = 1.0f;
    // Beyond this a line leaves the page.
    static constexpr float SEITENRAND = 0.5f;

    enum Bereich { FLUSS, SEITENGEBUNDEN };

    // Sets the kind of the elements drawn until it goes out of scope.
    class Bereichswahl {
    public:
        // oberstes: the top-level element whose drawing this is.
        Bereichswahl(HaruZeilenPruefung& pruefung, Bereich bereich, const DruckElement* oberstes);
        Bereichswahl(const Bereichswahl&) = delete;
        Bereichswahl& operator=(const Bereichswahl&) = delete;
        ~Bereichswahl();

    private:
        HaruZeilenPruefung& m_pruefung;
        Bereich m_vorher;
        const DruckElement* m_vorherOberstes;
    };

    HaruZeilenPruefung() = default;
    HaruZeilenPruefung(const HaruZeilenPruefung&) = delete;
    HaruZeilenPruefung& operator=(const HaruZeilenPruefung&) = delete;

    // One upright line's drawn box on seite.
    void zeile(const HaruSeitenInfo& seite, const DruckElement& element, float links, float oben, float rechts,
               float unten);
    // A line whose box, turned by grad degrees about (x, grundlinie), spans laenge from x and oben..unten
    // about the baseline (oben negative): only its corners count, against the page's edge.
    void zeileGedreht(const HaruSeitenInfo& seite, const DruckElement& element, float x, float grundlinie,
                      float laenge, float oben, float unten, float grad);
    void reserviert(const HaruSeitenInfo& seite, const HaruSeitenBox& box);
    // Whether a line that the top-level element oberstes drew on seite covers box (beyond UEBERDECKUNG).
    bool ueberdeckt(const HaruSeitenInfo& seite, const DruckElement* oberstes, const HaruSeitenBox& box) const;
    void pruefe(const std::vector<std::unique_ptr<HaruSeitenInfo> >& seiten);

private:
    struct Zeile {
        const DruckElement* element;
        float links;
        float oben;
        float rechts;
        float unten;
        const DruckElement* oberstes;
        uint32_t folge; // drawing order
        bool fluss;
    };
    struct Seite {
        std::vector<Zeile> zeilen;
        std::vector<HaruSeitenBox> reservierungen;
    };
    struct Befund {
        std::set<int32_t> seiten;
        float links = 0;
        float oben = 0;
        std::string was;
        size_t reihenfolge = 0;
    };

    void melde(const DruckElement& element, int32_t seite, float links, float oben, const std::string& was);
    void pruefeSeite(const HaruSeitenInfo& info, Seite& seite);

    Bereich m_bereich = FLUSS;
    const DruckElement* m_oberstes = nullptr;
    uint32_t m_folge = 0;
    std::map<int32_t, Seite> m_seiten;
    Seite* m_letzte = nullptr; // the page of the last line
    int32_t m_letzteNummer = 0;
    std::map<const DruckElement*, Befund> m_befunde;
};
