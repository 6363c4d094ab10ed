/*
 * Builds one form row from child elements at fixed millimetre columns, so rows using the same
 * placement line up. The constructor does all the work: helpers create positions, texts and
 * frames, the children are collected from left to right, and a final loop hands them to the row.
 * Optional code cells keep their column when a neighbour is left out.
 */
#include "businesslogic/est/haru/DruckESt7.h"

#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosZwangsbedingung.h"
#include "druck/DruckPosition.h"
#include "druck/DruckText.h"

#include <memory>
#include <vector>

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

// Needed for positions that mm() cannot express, such as "100%", which is relative and not a
// length.
DruckPosition gelesen(const char* text) {
    DruckPosition position;
    position.parse(text);
    return position;
}

// Gives a column but no y, whereas the dotted lines in the constructor state both x and y.
DruckPosInfo imFluss(int x) { return DruckPosInfo(DruckPosZwangsbedingung(0, false, false), mm(x)); }

const DruckAttribute::RahmenArt RAHMEN_GESCHLOSSEN = static_cast<DruckAttribute::RahmenArt>(0x2f);

std::unique_ptr<DruckText> voll(int x, const std::string& text, float groesse, bool fett,
                                DruckAttribute::Ausrichtung ausrichtung) {
    return std::unique_ptr<DruckText>(new DruckText(imFluss(x), text, groesse, DruckText::SERIFENLOS, fett, false,
                                                    false, ausrichtung, false, DruckAttribute::RAHMEN_KEIN,
                                                    DruckLinie::DURCHGEZOGEN, gelesen("0"), DruckFarbe::SCHWARZ,
                                                    0.0f));
}

// Sets frame and width together. The widths match the column distances, so neighbouring cells
// touch: 128 + 8 = 136, 136 + 8 = 144, 144 + 8 = 152, and the closing cell ends at 152 + 25 = 177.
void rahme(DruckText& text, int breite) {
    text.setRahmen(RAHMEN_GESCHLOSSEN);
    text.setRahmenDicke(mm(1));
    text.setBreite(mm(breite));
}

} // namespace

DruckESt7::DruckESt7(const DruckPosInfo& placement, const std::string& zeilenNummer, const std::string& bezeichnung,
                     const std::string& wert, bool mitCode99, const std::string& code1, const std::string& code2,
                     const std::string& abschlussText)
    : DruckZeile(placement, DruckPosition()), m_zeilenNummer(zeilenNummer), m_bezeichnung(bezeichnung),
      m_wert(wert), m_mitCode99(mitCode99), m_code1(code1), m_code2(code2), m_abschlussText(abschlussText) {
    std::unique_ptr<DruckElement> kind(voll(7, m_zeilenNummer, 8, false, DruckAttribute::AUSRICHTUNG_RECHTS));
    std::unique_ptr<DruckText> text = voll(10, m_bezeichnung, 10, false, DruckAttribute::AUSRICHTUNG_LINKS);
    text->setBreite(mm(75));
    // Holding the children as unique_ptr frees those already built if a later step throws before
    // the row has taken them.
    std::vector<std::unique_ptr<DruckElement> > kinder;
    kinder.push_back(std::move(kind));
    kinder.push_back(std::move(text));
    const DruckPosition unten = gelesen("100%");
    // Repeats the label's x and width, so the line runs under the label from 10 to 85; the value
    // and its line span 87 to 125 in the same way.
    kinder.push_back(std::unique_ptr<DruckElement>(new DruckLinieWaagrecht(
        DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::INHALT_RESERVIERT, mm(10), unten), mm(75), mm(0.1),
        DruckLinie::GEPUNKTET)));
    text.reset(new DruckText(imFluss(87), m_wert, 11, DruckText::KURSIV, DruckText::SERIFENLOS));
    text->setBreite(mm(38));
    kinder.push_back(std::move(text));
    kinder.push_back(std::unique_ptr<DruckElement>(new DruckLinieWaagrecht(
        DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::INHALT_RESERVIERT, mm(87), unten), mm(38), mm(0.1),
        DruckLinie::GEPUNKTET)));
    if (m_mitCode99) {
        text = voll(128, "99", 10, true, DruckAttribute::AUSRICHTUNG_ZENTRIERT);
        rahme(*text, 8);
        kinder.push_back(std::move(text));
    }
    if (!m_code1.empty()) {
        text.reset(new DruckText(imFluss(136), m_code1, 10, DruckText::FETT, DruckText::SERIFENLOS));
        text->setAusrichtung(DruckAttribute::AUSRICHTUNG_ZENTRIERT);
        rahme(*text, 8);
        kinder.push_back(std::move(text));
    }
    // The closing text depends on code2: with code2 empty it is not printed even if given, and
    // with code2 set its 25 mm cell is drawn even if the text is empty.
    if (!m_code2.empty()) {
        text.reset(new DruckText(imFluss(144), m_code2, 10, DruckText::FETT, DruckText::SERIFENLOS));
        text->setAusrichtung(DruckAttribute::AUSRICHTUNG_ZENTRIERT);
        rahme(*text, 8);
        kinder.push_back(std::move(text));
        text.reset(new DruckText(imFluss(152), m_abschlussText, 10, DruckText::FETT, DruckText::SERIFENLOS));
        text->setAusrichtung(DruckAttribute::AUSRICHTUNG_RECHTS);
        rahme(*text, 25);
        kinder.push_back(std::move(text));
    }
    for (std::unique_ptr<DruckElement>& k : kinder) {
        // Ownership passes to the row only when add() returns true. Without the release() the
        // child would then be deleted twice; a refused child stays with its unique_ptr and is
        // freed when the constructor ends.
        if (add(k.get(), true)) {
            k.release();
        }
    }
    setAbstandDavor(gelesen("2"));
    setAbstandDanach(gelesen("2"));
}

DruckESt7::~DruckESt7() {}
