#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"
#include "druck/DruckLinieSenkrecht.h"
#include "druck/DruckLinieWaagrecht.h"
#include "druck/DruckPosInfo.h"
#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosition.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"

namespace {

DruckPosition mm(double wert) { return DruckPosition(wert, DruckPosition::MM); }

DruckPosition gelesen(const char* text) {
    DruckPosition position;
    position.parse(text);
    return position;
}

// The margin of every box text, read once.
const DruckPosition& nullRand() {
    static const DruckPosition RAND = gelesen("0");
    return RAND;
}

} // namespace

DruckBoxZeile::DruckBoxZeile(const DruckPosInfo& posInfo, int versatzX, int versatzY, int nummerRaum)
    : DruckZeile(posInfo, DruckPosition()), m_versatzX(versatzX), m_versatzY(versatzY), m_nummerRaum(nummerRaum) {
    setAbstandDavor(gelesen("10"));
    setAbstandDanach(gelesen("2"));
}

DruckBoxZeile::~DruckBoxZeile() {}

DruckPosInfo DruckBoxZeile::kindPosition(double x, double y) {
    return DruckPosInfo(DruckPosInfoSeite(0, 0), DruckPosInfo::SEITE_RESERVIERT, mm(x), mm(y));
}

std::unique_ptr<DruckText> DruckBoxZeile::text(const DruckPosInfo& posInfo, const std::string& inhalt,
                                               float fontGroesse, bool fett) {
    return std::unique_ptr<DruckText>(new DruckText(posInfo, inhalt, fontGroesse, DruckText::SERIFENLOS, fett, false,
                                                    false, DruckAttribute::AUSRICHTUNG_LINKS, false,
                                                    DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN,
                                                    nullRand(), DruckFarbe::SCHWARZ, 0.0f));
}

void DruckBoxZeile::haengeAn(std::unique_ptr<DruckElement> kind) {
    if (add(kind.get(), true)) {
        kind.release();
    }
}

void DruckBoxZeile::linieWaagerecht(int x, int y, int laenge, float dicke) {
    haengeAn(std::unique_ptr<DruckElement>(
        new DruckLinieWaagrecht(kindPosition(static_cast<double>(x) + m_versatzX, static_cast<double>(y) + m_versatzY),
                                mm(laenge), mm(dicke), DruckLinie::DURCHGEZOGEN)));
}

void DruckBoxZeile::linieSenkrecht(int x, int y, int laenge, float dicke) {
    haengeAn(std::unique_ptr<DruckElement>(
        new DruckLinieSenkrecht(kindPosition(static_cast<double>(x) + m_versatzX, static_cast<double>(y) + m_versatzY),
                                laenge, dicke, DruckLinie::DURCHGEZOGEN)));
}

void DruckBoxZeile::write(int x, int y, const std::string& inhalt, int breite, int fontGroesse) {
    std::unique_ptr<DruckText> kind = text(
        kindPosition(static_cast<double>(x) + m_versatzX, static_cast<double>(y) + m_versatzY), inhalt,
        static_cast<float>(fontGroesse), false);
    kind->setBreite(mm(breite));
    haengeAn(std::move(kind));
}

void DruckBoxZeile::checkbox(int x, int y) {
    haengeAn(std::unique_ptr<DruckElement>(new DruckRechteck(
        kindPosition(static_cast<double>(x) + m_versatzX, static_cast<double>(y) + m_versatzY), mm(2), mm(2))));
}

void DruckBoxZeile::nummerierterText(int x, int y, const std::string& nummer, const std::string& inhalt, int breite,
                                     bool mitCheckbox, int fontGroesse) {
    write(x, y, nummer, 3, fontGroesse);
    int start = x + m_nummerRaum;
    if (mitCheckbox) {
        checkbox(start, y);
        start += 4;
    }
    write(start, y, inhalt, breite, fontGroesse);
}

void DruckBoxZeile::rechteck(int x, int y, int breite, int hoehe, float dicke) {
    linieWaagerecht(x, y, breite, dicke);
    linieWaagerecht(x, y + hoehe, breite, dicke);
    linieSenkrecht(x, y, hoehe, dicke);
    linieSenkrecht(x + breite, y, hoehe, dicke);
}

void DruckBoxZeile::writeSmallRect(int x, int y, int breite, int hoehe) {
    haengeAn(std::unique_ptr<DruckElement>(new DruckRechteck(kindPosition(x, y), mm(breite), mm(hoehe))));
}

void DruckBoxZeile::writeSmallRect(int x, int y, int breite, int hoehe, const std::string& inhalt,
                                   float fontGroesse, bool fett) {
    writeSmallRect(x, y, breite, hoehe);
    haengeAn(text(kindPosition(static_cast<double>(x) + 1, static_cast<double>(y) + 1), inhalt, fontGroesse, fett));
}

void DruckBoxZeile::ueberschrift(const std::string& inhalt) {
    std::unique_ptr<DruckText> kind = text(kindPosition(3, 4), inhalt, 8.0f, true);
    kind->setAusrichtung(DruckAttribute::AUSRICHTUNG_MITTE);
    kind->setEinzeilig(true);
    haengeAn(std::move(kind));
}

void DruckBoxZeile::zeichne(const Schritt* schritte, size_t anzahl, const std::string* texte) {
    static const std::string LEER;
    for (size_t i = 0; i < anzahl; ++i) {
        const Schritt& s = schritte[i];
        const std::string& inhalt = s.text >= 0 ? texte[s.text] : LEER;
        switch (s.art) {
        case Schritt::WAAGERECHT:
            linieWaagerecht(s.x, s.y, s.laenge, s.wert);
            break;
        case Schritt::SENKRECHT:
            linieSenkrecht(s.x, s.y, s.laenge, s.wert);
            break;
        case Schritt::TEXT:
            write(s.x, s.y, s.text >= 0 ? inhalt : std::string(s.fest != nullptr ? s.fest : ""), s.laenge,
                  static_cast<int>(s.wert));
            break;
        case Schritt::CHECKBOX:
            checkbox(s.x, s.y);
            break;
        case Schritt::POSTEN:
        case Schritt::POSTEN_MIT_CHECKBOX:
            nummerierterText(s.x, s.y, s.fest != nullptr ? s.fest : "", inhalt, s.laenge,
                             s.art == Schritt::POSTEN_MIT_CHECKBOX);
            break;
        case Schritt::UEBERSCHRIFT:
            ueberschrift(inhalt);
            break;
        }
    }
}

void DruckBoxZeile::wertRaster(int x, int schritt, int wertBreite, bool dritteZeile) {
    for (int i = 0; i < 5; ++i) {
        const int p = x + 47 + i * schritt;
        writeSmallRect(p, 0, 8, 8, "Nr.", 6, false);
        writeSmallRect(p, 8, 8, 8);
        writeSmallRect(p + 8, 0, wertBreite, 8, "Wert", 6, false);
        writeSmallRect(p + 8, 8, wertBreite, 8);
        if (dritteZeile && i >= 1) {
            writeSmallRect(p, 16, 8, 8, "Nr.", 6, false);
            writeSmallRect(p + 8, 16, wertBreite, 8, "Wert", 6, false);
        }
    }
}
