#include "druck/haru/atome/HaruFliesstextBox.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/haru/HaruSeitenInfo.h"
#include "druck/haru/atome/HaruRahmen.h"
#include "druck/haru/atome/HaruText.h"
#include "druck/haru/atome/HaruZeichenHilfe.h"

#include <algorithm>

HaruFliesstextBox::HaruFliesstextBox(HaruDokument* dokument, const DruckFliesstextBox* box)
    : HaruContainer(dokument, box), m_box(box) {}

HaruFliesstextBox::~HaruFliesstextBox() {}

float HaruFliesstextBox::boxBreite(float angeboten) const { return gesetzteBreite(m_box->getBreite(), angeboten); }

float HaruFliesstextBox::rahmenDicke() const {
    return m_box->getRahmenDicke().getFloat(0, DruckPosition::PT);
}

float HaruFliesstextBox::getHoehe(HaruSeitenInfo* seite, float referenzHoehe, float referenzBreite,
                                  DruckPosition::PosEinheit einheit) {
    float breite = boxBreite(referenzBreite);
    if (breite <= 0) {
        breite = referenzBreite;
    }
    float summe = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        summe += kind->getHoehe(seite, referenzHoehe, breite, einheit);
        const DruckElement* element = kind->getDruckElement();
        const DruckPosition& y = element->getPosInfo().y;
        if (!y.isProzent()) {
            summe += static_cast<float>(y.get(referenzHoehe, DruckPosition::PT));
        }
        if (!kind->isDavorDanachBeruecksichtigt()) {
            summe += static_cast<float>(element->getAbstandDavor().get(0, DruckPosition::PT)) +
                     static_cast<float>(element->getAbstandDanach().get(0, DruckPosition::PT));
        }
    }
    const float minimum = static_cast<float>(m_box->getMinHoehe().get(referenzHoehe, DruckPosition::PT));
    return summe > minimum ? summe : minimum;
}

float HaruFliesstextBox::getBreite(HaruSeitenInfo* seite, float referenzBreite, DruckPosition::PosEinheit einheit) {
    const float breite = boxBreite(referenzBreite);
    if (m_kinder.empty()) {
        return breite;
    }
    float summe = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        summe += kind->getBreite(seite, breite > 0 ? breite : referenzBreite, einheit);
    }
    return summe;
}

HaruBox HaruFliesstextBox::zeichne(HaruSeitenInfo* seite, float x, float y, float breite, float hoehe) {
    float bw = boxBreite(breite);
    // Measured against the offered width when the box has none of its own.
    const float bh = getHoehe(seite, hoehe, bw > 0 ? bw : breite, DruckPosition::PT);
    const float oben = (m_box->getAusrichtung() & DruckAttribute::AUSRICHTUNG_UNTEN) != 0 ? y - bh : y;
    HaruBox box(x, oben, 0, 0);
    if (!m_kinder.empty()) {
        if (bw <= 0) {
            bw = breite;
        }
        for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
            const DruckElement* element = kind->getDruckElement();
            const DruckPosInfo& pos = element->getPosInfo();
            const float cx = static_cast<float>(pos.x.get(bw, DruckPosition::PT));
            const float cy = static_cast<float>(pos.y.get(bh, DruckPosition::PT));
            float davor = 0;
            float danach = 0;
            if (!kind->isDavorDanachBeruecksichtigt()) {
                const float kindHoehe = kind->getHoehe(seite, bh, bw, DruckPosition::PT);
                davor = static_cast<float>(element->getAbstandDavor().get(kindHoehe, DruckPosition::PT));
                danach = static_cast<float>(element->getAbstandDanach().get(kindHoehe, DruckPosition::PT));
            }
            HaruBox kindBox = zeichneKind(*kind, seite, x + cx, oben + cy + box.hoehe + davor, bw, hoehe);
            if (danach > 0) {
                kindBox.hoehe += danach;
            }
            box.vereinige(kindBox);
        }
    }
    if (m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN) {
        HaruRahmen rahmen(m_dokument, m_box->getRahmen(), rahmenDicke(), m_box->getRahmenLinienArt());
        rahmen.zeichne(seite, x, oben, bw, bh);
    }
    if (box.hoehe < bh) {
        box.hoehe = bh;
    }
    return box;
}

size_t HaruFliesstextBox::einheiten(HaruSeitenInfo* seite, float breite, float hoehe) {
    m_teile.clear();
    float bw = boxBreite(breite);
    if (bw <= 0) {
        bw = breite;
    }
    size_t anzahl = 0;
    for (const std::unique_ptr<HaruElement>& kind : m_kinder) {
        const DruckElement* element = kind->getDruckElement();
        const DruckPosInfo& pos = element->getPosInfo();
        Teil teil{kind.get(), nullptr, anzahl, 0, static_cast<float>(pos.x.get(bw, DruckPosition::PT)),
                  pos.y.isProzent() ? 0.0f : static_cast<float>(pos.y.get(hoehe, DruckPosition::PT)), 0, 0};
        if (HaruText* text = dynamic_cast<HaruText*>(kind.get())) {
            teil.anzahl = text->einheiten(seite, bw, hoehe);
            if (teil.anzahl > 0) {
                teil.text = text;
            }
        }
        if (teil.text == nullptr) {
            teil.anzahl = 1;
            teil.hoehe = kind->getHoehe(seite, hoehe, bw, DruckPosition::PT);
            if (!kind->isDavorDanachBeruecksichtigt()) {
                teil.davor = static_cast<float>(element->getAbstandDavor().get(teil.hoehe, DruckPosition::PT));
                teil.hoehe += teil.davor + static_cast<float>(element->getAbstandDanach().get(teil.hoehe, DruckPosition::PT));
            }
        }
        anzahl += teil.anzahl;
        m_teile.push_back(teil);
    }
    m_teilBreite = bw;
    m_rahmenRaum = m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN ? std::max(0.0f, rahmenDicke() * 0.5f) : 0;
    return anzahl;
}

size_t HaruFliesstextBox::teilVon(size_t einheit) const {
    const auto nach = std::upper_bound(m_teile.begin(), m_teile.end(), einheit,
                                       [](size_t e, const Teil& teil) { return e < teil.erste; });
    return static_cast<size_t>(nach - m_teile.begin()) - 1;
}

// Calls tue(part, its first unit, its end unit) for every part the piece [von, bis) touches.
template <typename F> void HaruFliesstextBox::fuerStueck(size_t von, size_t bis, F tue) const {
    for (size_t i = teilVon(von); i < m_teile.size() && m_teile[i].erste < bis; ++i) {
        const Teil& teil = m_teile[i];
        tue(teil, std::max(von, teil.erste) - teil.erste, std::min(bis, teil.erste + teil.anzahl) - teil.erste);
    }
}

float HaruFliesstextBox::stueckHoehe(size_t von, size_t bis) const {
    float hoehe = 0;
    fuerStueck(von, bis, [&hoehe](const Teil& teil, size_t tv, size_t tb) {
        if (tv == 0) {
            hoehe += teil.dy;
        }
        hoehe += teil.text != nullptr ? teil.text->stueckHoehe(tv, tb) : teil.hoehe;
    });
    return hoehe + m_rahmenRaum;
}

HaruBox HaruFliesstextBox::zeichneStueck(HaruSeitenInfo* seite, float x, float y, float /*breite*/, float hoehe,
                                         size_t von, size_t bis) {
    float unten = y;
    const float bw = m_teilBreite;
    fuerStueck(von, bis, [&](const Teil& teil, size_t tv, size_t tb) {
        if (tv == 0) {
            unten += teil.dy;
        }
        if (teil.text == nullptr) {
            zeichneKind(*teil.kind, seite, x + teil.dx, unten + teil.davor, bw, hoehe);
            unten += teil.hoehe;
        } else {
            if (HaruZeichenHilfe_sichern(seite->seite)) {
                teil.text->zeichneStueck(seite, x + teil.dx, unten, bw, hoehe, tv, tb);
                HPDF_Page_GRestore(seite->seite);
            }
            unten += teil.text->stueckHoehe(tv, tb);
        }
    });
    if (m_box->getRahmen() != DruckAttribute::RAHMEN_KEIN) {
        HaruRahmen rahmen(m_dokument, m_box->getRahmen(), rahmenDicke(), m_box->getRahmenLinienArt());
        rahmen.zeichne(seite, x, y, bw, unten - y);
    }
    return HaruBox(x, y, bw, unten - y + m_rahmenRaum);
}
