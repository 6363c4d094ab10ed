// A text (ISO-8859-15) with font, style, alignment, frame, colour, extra line
// spacing, inner margin and angle (rotated when greater than 0). Type code 3.
//
// Contract: the layout width is the placement's width (0: the offered width),
// set with setBreite. setVPE applies one of the 26 predefined styles and
// answers false, changing nothing, for any other id.
#pragma once

#include "druck/DruckAtom.h"
#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"
#include "druck/VpeId.h"

#include <cstdint>
#include <string>

class DruckText : public DruckAtom {
public:
    enum SchriftArt : int32_t { FESTBREITE = 0, SERIFENLOS = 1, SERIFE = 2 };
    enum SchriftSchnitt : int32_t { NORMAL = 0, FETT = 1, UNTERSTRICHEN = 2, KURSIV = 4 };

    DruckText(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse, SchriftArt schriftArt,
              bool fett, bool unterstrichen, bool kursiv, DruckAttribute::Ausrichtung ausrichtung, bool einzeilig,
              DruckAttribute::RahmenArt rahmen, DruckLinie::LinienArt rahmenLinienArt,
              const DruckPosition& rahmenDicke, DruckFarbe::Farbe farbe, float winkel);
    DruckText(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse, SchriftSchnitt schnitt,
              SchriftArt schriftArt);
    DruckText(const DruckPosInfo& posInfo, const std::string& text, VpeId vpe);
    ~DruckText() override;

    int32_t getTyp() const override { return TEXT; }
    // The atom line, then "Typ: TEXT (ID: <code>): <text>".
    std::ostream& dump(std::ostream& out) const override;

    bool setVPE(VpeId vpe);

    const std::string& getText() const { return m_text; }
    float getFontGroesse() const { return m_fontGroesse; }
    SchriftArt getSchriftArt() const { return m_schriftArt; }
    bool isFett() const { return m_fett; }
    bool isUnterstrichen() const { return m_unterstrichen; }
    bool isKursiv() const { return m_kursiv; }
    DruckAttribute::Ausrichtung getAusrichtung() const { return m_ausrichtung; }
    bool isEinzeilig() const { return m_einzeilig; }
    DruckAttribute::RahmenArt getRahmen() const { return m_rahmen; }
    DruckLinie::LinienArt getRahmenLinienArt() const { return m_rahmenLinienArt; }
    const DruckPosition& getRahmenDicke() const { return m_rahmenDicke; }
    DruckFarbe::Farbe getFarbe() const { return m_farbe; }
    const DruckPosition& getZeilenAbstand() const { return m_zeilenAbstand; }
    const DruckPosition& getRand() const { return m_rand; }
    float getWinkel() const { return m_winkel; }
    const DruckPosition& getBreite() const { return m_posInfo.breite; }

    void setText(const std::string& text) { m_text = text; }
    void setFontGroesse(float groesse) { m_fontGroesse = groesse; }
    void setSchriftArt(SchriftArt art) { m_schriftArt = art; }
    void setFett(bool fett) { m_fett = fett; }
    void setUnterstrichen(bool unterstrichen) { m_unterstrichen = unterstrichen; }
    void setKursiv(bool kursiv) { m_kursiv = kursiv; }
    void setAusrichtung(DruckAttribute::Ausrichtung ausrichtung) { m_ausrichtung = ausrichtung; }
    void setEinzeilig(bool einzeilig) { m_einzeilig = einzeilig; }
    void setRahmen(DruckAttribute::RahmenArt rahmen) { m_rahmen = rahmen; }
    void setRahmenLinienArt(DruckLinie::LinienArt art) { m_rahmenLinienArt = art; }
    void setRahmenDicke(const DruckPosition& dicke) { m_rahmenDicke = dicke; }
    void setFarbe(DruckFarbe::Farbe farbe) { m_farbe = farbe; }
    void setZeilenAbstand(const DruckPosition& abstand) { m_zeilenAbstand = abstand; }
    void setRand(const DruckPosition& rand) { m_rand = rand; }
    void setWinkel(float winkel) { m_winkel = winkel; }
    // The layout width (the placement's width).
    void setBreite(const DruckPosition& breite) { m_posInfo.breite = breite; }

protected:
    std::string m_text;
    float m_fontGroesse;
    SchriftArt m_schriftArt;
    bool m_fett;
    bool m_unterstrichen;
    bool m_kursiv;
    DruckAttribute::Ausrichtung m_ausrichtung;
    bool m_einzeilig;
    DruckAttribute::RahmenArt m_rahmen;
    DruckLinie::LinienArt m_rahmenLinienArt;
    DruckPosition m_rahmenDicke;
    DruckFarbe::Farbe m_farbe;
    DruckPosition m_zeilenAbstand;
    DruckPosition m_rand;
    float m_winkel;
};
