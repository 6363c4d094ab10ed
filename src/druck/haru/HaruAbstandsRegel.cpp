#include "druck/haru/HaruAbstandsRegel.h"

#include "druck/DruckElement.h"
#include "druck/haru/HaruElementArt.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/HaruTextBaender.h"
#include "druck/haru/HaruZeilenPruefung.h"
#include "druck/haru/atome/HaruElement.h"
#include "druck/haru/atome/HaruFortsetzbar.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

const float TOLERANZ = HaruFortsetzbar::TOLERANZ;

float seitenHoehe() {
    static const float punkte = static_cast<float>(
        DruckPosition(OUTPUTCHANNELPDF_SEITE_HOEHE_MM, DruckPosition::MM)
            .get(0, DruckPosition::PT));
    return punkte;
}

} // namespace

float HaruAbstandsRegel::punkte(const DruckElement& element, bool davor, double wert) {
    if (m_verworfen.count(std::make_pair(&element, davor)) != 0) {
        return 0;
    }
    const float punkte = DruckPosition::alsFloat(wert);
    if (!std::isfinite(punkte)) {
        melde(element, davor, punkte, "ist nicht endlich");
        return 0;
    }
    if (std::fabs(punkte) > seitenHoehe()) {
        melde(element, davor, punkte, "ist groesser als die Seitenhoehe");
        return 0;
    }
    return punkte;
}

void HaruAbstandsRegel::melde(const DruckElement& element, bool davor, float punkte, const char* grund) {
    if (!m_verworfen.insert(std::make_pair(&element, davor)).second) {
        return;
    }
    const std::string& variable = davor ? element.getAbstandDavorVariable() : element.getAbstandDanachVariable();
    const std::string art = HaruElementArt_name(element);
    if (!variable.empty()) {
        // A value from the output context may be a case value: named by its variable only.
        VEMOPRINT_LOG_ERROR(512, "Abstand %s von Element >%.160s< aus Variable %.128s %s - es wird 0 verwendet",
                            davor ? "davor" : "danach", art.c_str(), variable.c_str(), grund);
    } else {
        VEMOPRINT_LOG_ERROR(512, "Abstand %s von Element >%.160s< (%.2f pt) %s - es wird 0 verwendet",
                            davor ? "davor" : "danach", art.c_str(), static_cast<double>(punkte), grund);
    }
}

float HaruAbstandsRegel::flussHoehe(HaruElement& atom, HaruSeitenInfo* seite, float breite, float hoehe,
                                    float& davor, float& danach) {
    float h = atom.getHoehe(seite, hoehe, breite, DruckPosition::PT);
    davor = 0;
    danach = 0;
    if (!atom.isDavorDanachBeruecksichtigt()) {
        const DruckElement* element = atom.getDruckElement();
        const double referenz = h > 0 ? h : hoehe;
        davor = punkte(*element, true, element->getAbstandDavor().get(referenz, DruckPosition::PT));
        danach = punkte(*element, false, element->getAbstandDanach().get(referenz, DruckPosition::PT));
        h = h + (davor + danach);
    }
    return h;
}

float HaruAbstandsRegel::neuGemessen(HaruElement& atom, const Lage& lage, float davor, float danach) const {
    const float h = atom.getHoehe(lage.seite, lage.hoehe, lage.breite, DruckPosition::PT);
    return atom.isDavorDanachBeruecksichtigt() ? h : h + (davor + danach);
}

bool HaruAbstandsRegel::deckt(HaruElement& atom, const Lage& lage, float d, float h, float n) const {
    if (lage.seite == nullptr || lage.voriges == nullptr) {
        return false;
    }
    const float oben = lage.seite->fluss.oben + lage.y + d;
    const float unten = lage.seite->fluss.oben + lage.y + h - n;
    std::vector<std::pair<float, float> > bereiche;
    HaruTextBaender_spannen(atom, lage.seite, lage.links, lage.breite, bereiche);
    for (const std::pair<float, float>& bereich : bereiche) {
        if (m_pruefung.ueberdeckt(*lage.seite, lage.voriges, HaruSeitenBox(bereich.first, oben, bereich.second, unten))) {
            return true;
        }
    }
    return false;
}

bool HaruAbstandsRegel::zieheUeber(HaruElement& atom, const Lage& lage, float d, float h, float n) const {
    return lage.y + d < lage.vorigesOben - TOLERANZ || lage.y + d < -TOLERANZ || deckt(atom, lage, d, h, n);
}

float HaruAbstandsRegel::ohneRueckzug(HaruElement& atom, Lage& lage, float h, float& davor, float& danach) {
    const DruckElement& e = *atom.getDruckElement();
    const bool eigen = atom.isDavorDanachBeruecksichtigt();
    const float d = eigen ? atom.eigenerAbstand(true) : davor;
    const float n = eigen ? atom.eigenerAbstand(false) : danach;
    bool ohneDavor = false;
    // Refuses one side and measures the atom again without it.
    auto verwirf = [&](bool seite) {
        if (eigen) {
            atom.verwirfEigenenAbstand(seite);
        } else {
            (seite ? davor : danach) = 0;
        }
        ohneDavor = ohneDavor || seite;
        return neuGemessen(atom, lage, davor, danach);
    };
    // Above what the page holds already, above the flow area, or over a line of the element before.
    if (d < 0 && zieheUeber(atom, lage, d, h, n)) {
        melde(e, true, d, UEBER_DEN_INHALT);
        h = verwirf(true);
    }
    if (h < 0 && n < 0) {
        melde(e, false, n, HOEHE_NEGATIV);
        h = verwirf(false);
    }
    if (h < 0 && d < 0 && !ohneDavor) {
        melde(e, true, d, HOEHE_NEGATIV);
        h = verwirf(true);
    }
    // The spacing after of the element before pulls this one above it, above the flow area or over its lines.
    if (lage.vorigesDanach < 0 && lage.voriges != nullptr) {
        const float dNeu = eigen ? atom.eigenerAbstand(true) : davor;
        const float nNeu = eigen ? atom.eigenerAbstand(false) : danach;
        if (zieheUeber(atom, lage, dNeu, h, nNeu)) {
            melde(*lage.voriges, false, lage.vorigesDanach, UEBER_DEN_INHALT);
            lage.y -= lage.vorigesDanach;
            lage.vorigesDanach = 0;
        }
    }
    return h;
}

namespace {

// The atom's height without the spacing it holds itself.
float inhaltsHoehe(HaruElement& atom, const HaruAbstandsRegel::Stapel& stapel) {
    const float h = atom.getHoehe(stapel.seite, stapel.hoehe, stapel.breite, DruckPosition::PT);
    return atom.isDavorDanachBeruecksichtigt() ? h - atom.eigenerAbstand(true) - atom.eigenerAbstand(false) : h;
}

} // namespace

bool HaruAbstandsRegel::kindZiehtUeber(HaruElement& kind, HaruElement& vorher, const Stapel& stapel,
                                       float zug) const {
    // Relative to the bottom of vorher's content.
    const float hv = inhaltsHoehe(vorher, stapel);
    const DruckPosition& y = kind.getDruckElement()->getPosInfo().y;
    const float oben = zug + (y.isProzent() ? 0.0f : y.getFloat(stapel.hoehe, DruckPosition::PT));
    if (oben < -hv - TOLERANZ) {
        return true;
    }
    const float vorherOben = -hv - (vorher.isDavorDanachBeruecksichtigt() ? vorher.eigenerAbstand(true) : 0.0f);
    std::vector<HaruSeitenBox> zeilen;
    HaruTextBaender_sammle(vorher, stapel.seite, HaruZeichenHilfe_links(*vorher.getDruckElement(), 0, stapel.breite),
                           vorherOben, stapel.breite, stapel.hoehe, zeilen);
    if (zeilen.empty()) {
        return false;
    }
    const float unten = oben + inhaltsHoehe(kind, stapel);
    std::vector<std::pair<float, float> > bereiche;
    HaruTextBaender_spannen(kind, stapel.seite, HaruZeichenHilfe_links(*kind.getDruckElement(), 0, stapel.breite),
                            stapel.breite, bereiche);
    for (const std::pair<float, float>& bereich : bereiche) {
        const HaruSeitenBox box(bereich.first, oben, bereich.second, unten);
        for (const HaruSeitenBox& zeile : zeilen) {
            if (HaruZeilenPruefung::decken(box, zeile)) {
                return true;
            }
        }
    }
    return false;
}

bool HaruAbstandsRegel::kindAbstand(HaruElement& kind, HaruElement* vorher, const Stapel& stapel, double referenz,
                                    float& ober, float& davor, float& danach) {
    const DruckElement& e = *kind.getDruckElement();
    const bool eigen = kind.isDavorDanachBeruecksichtigt();
    davor = 0;
    danach = 0;
    if (!eigen) {
        davor = punkte(e, true, e.getAbstandDavor().get(referenz, DruckPosition::PT));
        danach = punkte(e, false, e.getAbstandDanach().get(referenz, DruckPosition::PT));
    }
    float d = eigen ? kind.eigenerAbstand(true) : davor;
    bool vorherNeu = false;
    if (d < 0 && (vorher == nullptr ? d < -TOLERANZ : kindZiehtUeber(kind, *vorher, stapel, ober + d))) {
        melde(e, true, d, UEBER_DEN_INHALT);
        if (eigen) {
            kind.verwirfEigenenAbstand(true);
        } else {
            davor = 0;
        }
        d = 0;
    }
    if (vorher != nullptr && ober < 0 && kindZiehtUeber(kind, *vorher, stapel, ober + d)) {
        melde(*vorher->getDruckElement(), false, ober, UEBER_DEN_INHALT);
        if (vorher->isDavorDanachBeruecksichtigt()) {
            vorher->verwirfEigenenAbstand(false);
        }
        vorherNeu = true;
    }
    if (eigen) {
        kind.getHoehe(stapel.seite, stapel.hoehe, stapel.breite, DruckPosition::PT); // laid out again when refused
    }
    ober = eigen ? kind.eigenerAbstand(false) : danach;
    return vorherNeu;
}
