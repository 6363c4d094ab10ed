// Check of every text line a document draws: inside its page, a flow
// element's upright line inside the flow area it was laid out in and clear
// of the boxes that page-bound elements reserve on its page, and no line
// covering a line of another element.
//
// Contract: one per HaruDokument. The pagination says with Bereich which
// kind of element it draws next (a guard for each top-level element); the
// text atom hands over each line it draws (zeile, or zeileGedreht for a
// turned one, which is checked against the page's edge and other lines by
// its exact turned rectangle); the pagination hands over each reservation
// (reserviert). pruefe runs once all pages are drawn: it sorts and sweeps
// the lines of each page and logs one ERROR line per element (its kind,
// first page of the file, position in mm, the number of pages it is
// reported on and what it crosses), never the text. Of two covering lines a
// flow element's is reported against a page-bound one's, else the one drawn
// later. An element with a finding on a page is not looked at again there.
// Nothing is drawn differently. Points, y downwards from the page's top.
#pragma once

#include "druck/haru/HaruSeitenInfo.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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

    // One upright line's drawn box on seite; a flow line keeps seite's flow area of this moment.
    void zeile(const HaruSeitenInfo& seite, const DruckElement& element, float links, float oben, float rechts,
               float unten);
    // A line turned by grad degrees (counter-clockwise as seen) about its origin (x, grundlinie): its glyphs
    // span von..bis along the baseline and oben..unten about it (oben negative).
    void zeileGedreht(const HaruSeitenInfo& seite, const DruckElement& element, float x, float grundlinie,
                      float von, float bis, float oben, float unten, float grad);
    void reserviert(const HaruSeitenInfo& seite, const HaruSeitenBox& box);
    // Whether two boxes cover each other by more than UEBERDECKUNG in both directions.
    static bool decken(const HaruSeitenBox& a, const HaruSeitenBox& b);
    // Whether a line that the top-level element oberstes drew on seite covers box (beyond UEBERDECKUNG).
    bool ueberdeckt(const HaruSeitenInfo& seite, const DruckElement* oberstes, const HaruSeitenBox& box) const;
    // vorherigeSeiten: the pages of the file before this document's first, added to the page of each line.
    void pruefe(const std::vector<std::unique_ptr<HaruSeitenInfo> >& seiten, int32_t vorherigeSeiten = 0);

private:
    // A rectangle by its corners in order and the directions of its two sides.
    struct Ecken {
        float x[4];
        float y[4];
        float achse[2][2]; // unit vectors (x, y)
    };
    struct Zeile {
        float links; // the bounding box
        float oben;
        float rechts;
        float unten;
        float flussOben; // the flow area a flow line was laid out in
        float flussUnten;
        const DruckElement* oberstes;
        uint32_t element; // index into m_befunde
        uint32_t folge;   // drawing order
        int32_t gedreht;  // index into Seite::gedreht, -1 upright
        bool fluss;
    };
    struct Seite {
        std::vector<Zeile> zeilen;
        std::vector<Ecken> gedreht;
        std::vector<HaruSeitenBox> reservierungen;
    };
    enum Art { UEBER_SEITENRAND, UEBER_FLUSSBEREICH, IN_RESERVIERUNG, UEBER_ZEILE };
    // What an element is reported for: the first finding on its first page, and the pages it has one on.
    struct Befund {
        const DruckElement* element = nullptr;
        int32_t letzteSeite = 0; // 0: no finding yet
        int32_t ersteSeite = 0;
        int32_t seiten = 0;
        float links = 0;
        float oben = 0;
        Art art = UEBER_SEITENRAND;
        const DruckElement* anderes = nullptr; // the line covered
        float andereLinks = 0;
        float andereOben = 0;
    };

    Seite& seiteVon(const HaruSeitenInfo& seite);
    uint32_t nummerVon(const DruckElement& element);
    void neueZeile(const HaruSeitenInfo& seite, const DruckElement& element, const HaruSeitenBox& box, int32_t gedreht);
    bool gemeldet(const Zeile& z, int32_t seite) const { return m_befunde[z.element].letzteSeite == seite; }
    void melde(const Zeile& z, int32_t seite, Art art, const Zeile* anderes = nullptr);
    // Reports the one line of a covering pair that the pair is reported for, unless it has a finding here.
    void pruefePaar(const Seite& seite, const Zeile& a, const Zeile& b, int32_t nummer);
    void pruefeSeite(const HaruSeitenInfo& info, Seite& seite, int32_t nummer);
    Ecken ecken(const Seite& seite, const Zeile& z) const;
    // What the line of a finding says the element crosses.
    static std::string was(const Befund& befund);
    // Whether two rectangles overlap by more than UEBERDECKUNG along each of their sides' directions.
    static bool decken(const Ecken& a, const Ecken& b);

    Bereich m_bereich = FLUSS;
    const DruckElement* m_oberstes = nullptr;
    uint32_t m_folge = 0;
    std::map<int32_t, Seite> m_seiten;
    Seite* m_letzte = nullptr; // the page of the last line
    int32_t m_letzteNummer = 0;
    const DruckElement* m_letztesElement = nullptr; // the element of the last line
    uint32_t m_letztesElementNummer = 0;
    std::unordered_map<const DruckElement*, uint32_t> m_elemente;
    std::vector<Befund> m_befunde; // one per element with a line
    std::vector<uint32_t> m_reihenfolge; // the elements in the order of their first finding
};
