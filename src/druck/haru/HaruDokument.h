// Draws one DruckDokument into the PDF library document: makes a drawing
// atom per element, opens A4 portrait pages on demand, lets the flow run down
// the pages (not before a page, new page, keep with the next element,
// spacing), draws page-bound elements on the pages of their range (last and
// second-to-last page once the count is known) and builds the outline.
//
// Contract: built by the engine per document, ausgabe called once, then
// destroyed; the font registry, the document and the page budget are not
// owned (without a budget the object counts its pages against one of its
// own). Pages stay in the library document; their records die with this
// object. A document that ends without a page but holds page-bound elements
// gets its page 1. An element that needs a page beyond MAX_SEITEN is left out
// with an error line; a page beyond the file's budget ends drawing with the
// budget's exception. A flow page whose flow area page-bound elements of a
// closed range reserve whole is passed over; the flow goes on on the next
// page with a flow area (first-page printing ends there). Past every closed
// range such a page ends drawing (FATAL), every later page being reserved
// alike. A page-bound element whose page range, resolved against the page
// count, starts after its last page is left out with an error line (its
// kind, and the variable and length of a range from the context); a range
// whose page the document does not have (the second-to-last of one page)
// is left out without one. An element moved to another page is measured for
// that page's flow area. A text, flow-text box, row or column taller than
// the flow area continues over the following pages (HaruFortsetzbar), each
// piece laid out for its page; any other element that tall is drawn as it
// is, with an error line. Spacings follow HaruAbstandsRegel. Every text line
// drawn goes to the line check (HaruZeilenPruefung), which reports at the
// end of ausgabe with the pages of the file (the budget's pages before this
// document added). Library errors pass through as HaruException.
#pragma once

#include "druck/DruckText.h"
#include "druck/haru/HaruAbstandsRegel.h"
#include "druck/haru/HaruGliederung.h"
#include "druck/haru/HaruSeitenBudget.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/HaruZeilenPruefung.h"
#include "druck/haru/atome/HaruAtomUmfeld.h"

#include <hpdf.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class DruckDokument;
class DruckElement;
class HaruElement;
class HaruFile;
class HaruFortsetzbar;

class HaruDokument : public HaruAtomUmfeld {
public:
    static constexpr int32_t MAX_SEITEN = HaruSeitenBudget::MAX_SEITEN;

    // budget: the file's page budget; null counts against one of this object's own.
    HaruDokument(HaruFile& fonts, DruckDokument& dokument, bool mehrereDokumente, HaruSeitenBudget* budget = nullptr);
    HaruDokument(const HaruDokument&) = delete;
    HaruDokument& operator=(const HaruDokument&) = delete;
    ~HaruDokument() override;

    bool ausgabe();
    HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv) override;
    // A new page record (the caller owns it), not yet in the page list.
    std::unique_ptr<HaruSeitenInfo> getNewSeite(int32_t nummer);
    // 0: one more page; n: page n, opening pages up to it. Null beyond MAX_SEITEN.
    HaruSeitenInfo* getSeite(uint32_t nummer);
    bool anwenden(HaruElement* atom, HaruSeitenInfo* seite);
    bool anwenden(HaruElement* atom, uint32_t seitenNummer);
    bool zeichne(std::vector<HaruElement*>& atome);
    // The atom of an element (with child atoms for containers), or null.
    std::unique_ptr<HaruElement> createHaruElement(const DruckElement* element);
    bool erzeugeLesezeichen();
    // Records the first drawing of a bookmarked element; false when no bookmark took it.
    bool lesezeichenInfo(const DruckElement* element, HPDF_Page seite, float y);

    // The check of the text lines drawn; it reports once ausgabe has drawn every page.
    HaruZeilenPruefung& getZeilenPruefung() override { return m_zeilenPruefung; }
    // The spacing rules, for the stacks and texts that apply a spacing themselves.
    HaruAbstandsRegel& getAbstandsRegel() override { return m_abstand; }
    int32_t getAnzahlSeiten() const override { return static_cast<int32_t>(m_seiten.size()); }
    const std::vector<std::unique_ptr<HaruSeitenInfo> >& getSeiten() const { return m_seiten; }

private:
    void reserviere(HaruSeitenInfo& seite, float bx, float by, float bw, float bh);
    // Page nummer, or the first after it with a flow area, for the flow to move on to; past MAX_SEITEN
    // the budget ends the drawing. Null in first-page printing when page nummer has no flow area.
    HaruSeitenInfo* getFlussSeite(int32_t nummer);
    // The error line of a page-bound element left out for a page range that runs backwards once resolved.
    void meldeRueckwaerts(const DruckElement& element);
    // One error line per element taller than the flow area it is drawn in.
    void meldeZuHoch(const DruckElement& element, float hoehe, float flussHoehe);
    // Lays an atom out for pieces at its place on p; false for an atom that cannot continue.
    bool beginneStuecke(HaruElement& atom, HaruSeitenInfo* p, float w, float hoehe, float davor, float danach);
    // Page for summe points kept together with the atoms after index i, on page c with rest points left;
    // an atom that will continue takes part with its first piece and ends the chain.
    int32_t zielMitFolgenden(const std::vector<HaruElement*>& atome, size_t i, int32_t c, float summe, float rest,
                             bool neueSeite, HaruSeitenInfo* p, float w, float hoehe);
    // Draws atom i piece by piece from page t on, each page as much as fits, each piece laid out for its page;
    // moves c, p and y past the last piece. False when first-page printing ends the pagination.
    bool zeichneFortgesetzt(const std::vector<HaruElement*>& atome, size_t i, HaruFortsetzbar& stuecke, int32_t t,
                            int32_t& c, HaruSeitenInfo*& p, float& y);

    HPDF_Doc m_hpdf;
    HaruFile& m_fonts;
    DruckDokument& m_dokument;
    bool m_mehrereDokumente;
    std::unique_ptr<HaruSeitenBudget> m_eigenesBudget;
    HaruSeitenBudget& m_budget;
    std::vector<std::unique_ptr<HaruSeitenInfo> > m_seiten;
    std::vector<HaruElement*> m_laufendeSeitenElemente;
    HaruGliederung m_gliederung;
    std::set<const DruckElement*> m_zuHochGemeldet;
    int32_t m_geschlossenBis = 0; // the last page a closed page range drawn before the flow reaches
    HaruZeilenPruefung m_zeilenPruefung;
    HaruAbstandsRegel m_abstand;
};
