// Test helper: a library document with the error handler, its font registry
// and one HaruDokument over a DruckDokument, all freed at the end of scope;
// a drawing atom that records where it was drawn; a fixture with first-page
// printing off; the page-number text of a footer.
#pragma once

#include "PrintAPI.h"
#include "druck/DruckTextSeite.h"

#include "druck/DruckDokument.h"
#include "druck/DruckFile.h"
#include "druck/DruckRechteck.h"
#include "druck/haru/HaruDokument.h"
#include "druck/haru/HaruErrorHandler.h"
#include "druck/haru/HaruFile.h"
#include "druck/haru/atome/HaruElement.h"
#include "util/OutputChannelException.h"

#include <gtest/gtest.h>
#include <hpdf.h>

#include <memory>
#include <string>
#include <vector>

namespace vemo {
namespace test {

struct HaruUmgebung {
    explicit HaruUmgebung(bool mehrere = false)
        : hpdf(HPDF_New(HaruError_handler, nullptr)), dokument("Test"), fonts(new HaruFile(hpdf, file)),
          haru(new HaruDokument(*fonts, dokument, mehrere)) {}
    ~HaruUmgebung() {
        haru.reset();
        fonts.reset();
        HPDF_Free(hpdf);
    }
    HaruUmgebung(const HaruUmgebung&) = delete;
    HaruUmgebung& operator=(const HaruUmgebung&) = delete;

    // The saved PDF (content streams uncompressed).
    std::string pdf() {
        HPDF_SaveToStream(hpdf);
        HPDF_ResetStream(hpdf);
        HPDF_UINT32 groesse = HPDF_GetStreamSize(hpdf);
        std::string bytes(groesse, '\0');
        HPDF_ReadFromStream(hpdf, reinterpret_cast<HPDF_BYTE*>(&bytes[0]), &groesse);
        return bytes;
    }

    HPDF_Doc hpdf;
    DruckFile file;
    DruckDokument dokument;
    std::unique_ptr<HaruFile> fonts;
    std::unique_ptr<HaruDokument> haru;
};

struct Zeichnung {
    int seite;
    float x;
    float y;
    float breite;
    float hoehe;
};

// An atom of a fixed height over a rectangle element that carries the placement.
class AufzeichnendesAtom : public HaruElement {
public:
    AufzeichnendesAtom(HaruDokument* dokument, const DruckPosInfo& pos, float hoehe, bool endElement = false)
        : HaruElement(dokument, nullptr), element(pos, DruckPosition(), DruckPosition()), m_hoehe(hoehe),
          m_ende(endElement) {
        m_element = &element;
    }

    HaruBox zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) override {
        zeichnungen.push_back(Zeichnung{seite->seitenNummer, x, y, breite, hoehe});
        seitenAnzahlBeimZeichnen.push_back(m_dokument->getAnzahlSeiten());
        return HaruBox(x, y, breite > 0 && m_breite > 0 ? m_breite : 10, m_hoehe);
    }
    float getBreite(HaruSeitenInfo*, float, DruckPosition::PosEinheit) override { return m_breite; }
    float getHoehe(HaruSeitenInfo*, float, float, DruckPosition::PosEinheit) override { return m_hoehe; }
    bool isEndElement() const override { return m_ende; }

    void setBreite(float breite) { m_breite = breite; }

    DruckRechteck element;
    std::vector<Zeichnung> zeichnungen;
    std::vector<int> seitenAnzahlBeimZeichnen;

private:
    float m_hoehe;
    float m_breite = 10;
    bool m_ende;
};

// First-page printing is off in every test and after it.
class OhneErsteSeiteDruck : public ::testing::Test {
protected:
    void SetUp() override { PrintAPI::isErsteSeiteDruck = false; }
    void TearDown() override { PrintAPI::isErsteSeiteDruck = false; }
};

// "Seite n von m" on every page, at x and y millimetres from the top-left corner of the page.
inline DruckTextSeite* seitenZahl(double xMM, double yMM) {
    DruckPosInfoSeite alle;
    alle.parse("a");
    return new DruckTextSeite(DruckPosInfo(alle, DruckPosInfo::SEITE, DruckPosition(xMM, DruckPosition::MM),
                                           DruckPosition(yMM, DruckPosition::MM)),
                              "Seite ${haru.seitennummer} von ${haru.seitengesamt}", 8.0f, DruckText::SERIFENLOS, false,
                              false, false, DruckAttribute::AUSRICHTUNG_LINKS, true);
}

// Draws liste and expects the file's page budget to end the drawing.
inline void zeichneBisZumSeitenlimit(HaruDokument& haru, std::vector<HaruElement*>& liste) {
    try {
        haru.zeichne(liste);
        ADD_FAILURE() << "no exception";
    } catch (const OutputChannelException& e) {
        EXPECT_EQ(OutputChannelException::AUSGABE_UNVOLLSTAENDIG, e.getErrorCode());
    }
}

} // namespace test
} // namespace vemo
