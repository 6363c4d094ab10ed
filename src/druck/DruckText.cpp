#include "druck/DruckText.h"

namespace {

DruckPosition nullDicke() {
    DruckPosition dicke;
    dicke.parse("0");
    return dicke;
}

struct VpeStil {
    float groesse;
    bool fett;
    bool unterstrichen;
    bool rechts;
};

// Index = id - 1.
const VpeStil VPE_STILE[26] = {
    {13, true, true, false},   {9, true, false, false},   {11, true, false, false},  {11, false, false, false},
    {11, false, false, false}, {7, false, false, false},  {15, true, false, false},  {15, true, true, false},
    {13, true, false, false},  {13, false, false, false}, {9, true, true, false},    {7, false, false, true},
    {11, true, true, false},   {11, false, false, true},  {9, false, false, false},  {9, false, true, false},
    {8, true, false, false},   {11, true, false, false},  {2, false, false, false},  {11, false, true, false},
    {10, false, false, false}, {11, true, false, true},   {10, true, false, false},  {8, false, false, false},
    {10, false, false, true},  {9, true, true, false},
};

} // namespace

DruckText::DruckText(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                     SchriftArt schriftArt, bool fett, bool unterstrichen, bool kursiv,
                     DruckAttribute::Ausrichtung ausrichtung, bool einzeilig, DruckAttribute::RahmenArt rahmen,
                     DruckLinie::LinienArt rahmenLinienArt, const DruckPosition& rahmenDicke,
                     DruckFarbe::Farbe farbe, float winkel)
    : DruckAtom(posInfo), m_text(text), m_fontGroesse(fontGroesse), m_schriftArt(schriftArt), m_fett(fett),
      m_unterstrichen(unterstrichen), m_kursiv(kursiv), m_ausrichtung(ausrichtung), m_einzeilig(einzeilig),
      m_rahmen(rahmen), m_rahmenLinienArt(rahmenLinienArt), m_rahmenDicke(rahmenDicke), m_farbe(farbe),
      m_winkel(winkel) {}

DruckText::DruckText(const DruckPosInfo& posInfo, const std::string& text, float fontGroesse,
                     SchriftSchnitt schnitt, SchriftArt schriftArt)
    : DruckText(posInfo, text, fontGroesse, schriftArt, (schnitt & FETT) != 0, (schnitt & UNTERSTRICHEN) != 0,
                (schnitt & KURSIV) != 0, DruckAttribute::AUSRICHTUNG_LINKS, false, DruckAttribute::RAHMEN_KEIN,
                DruckLinie::DURCHGEZOGEN, nullDicke(), DruckFarbe::SCHWARZ, 0.0f) {}

DruckText::DruckText(const DruckPosInfo& posInfo, const std::string& text, VpeId vpe)
    : DruckText(posInfo, text, 10.0f, SERIFENLOS, false, false, false, DruckAttribute::AUSRICHTUNG_LINKS, false,
                DruckAttribute::RAHMEN_KEIN, DruckLinie::DURCHGEZOGEN, nullDicke(), DruckFarbe::SCHWARZ, 0.0f) {
    setVPE(vpe);
}

DruckText::~DruckText() {}

bool DruckText::setVPE(VpeId vpe) {
    const int32_t id = vpe;
    if (id < 1 || id > 26) {
        return false;
    }
    const VpeStil& stil = VPE_STILE[id - 1];
    m_fontGroesse = stil.groesse;
    m_schriftArt = SERIFENLOS;
    m_kursiv = false;
    m_fett = stil.fett;
    m_unterstrichen = stil.unterstrichen;
    m_ausrichtung = stil.rechts ? DruckAttribute::AUSRICHTUNG_RECHTS : DruckAttribute::AUSRICHTUNG_LINKS;
    return true;
}

std::ostream& DruckText::dump(std::ostream& out) const {
    DruckAtom::dump(out);
    out << "Typ: TEXT (ID: " << getTyp() << "): " << m_text << std::endl;
    return out;
}
