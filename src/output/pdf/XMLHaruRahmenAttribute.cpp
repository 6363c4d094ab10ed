#include "output/pdf/XMLHaruRahmenAttribute.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "output/pdf/XMLHaruAttributWorte.h"
#include "util/XMLConfigObject.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruRahmenAttribute::XMLHaruRahmenAttribute()
    : rand(0), randSet(false), rahmenSet(false), rahmenstilSet(false), ausrichtungSet(false) {}

void XMLHaruRahmenAttribute::anwenden(DruckText& ziel, XMLConfigObject& tag, double breiteMm) const {
    setze(ziel, tag, breiteMm);
}

void XMLHaruRahmenAttribute::anwenden(DruckFliesstextBox& ziel, XMLConfigObject& tag, double breiteMm) const {
    setze(ziel, tag, breiteMm);
}

template <class Z>
void XMLHaruRahmenAttribute::setze(Z& ziel, XMLConfigObject& tag, double breiteMm) const {
    if (randSet && rand >= 0) {
        // Two margins of half the width or more leave no room for a single character.
        if (breiteMm > 0 && 2.0 * rand >= breiteMm) {
            tag.logUnzulaessigerWert("rand", "Angabe wird ignoriert");
        } else {
            ziel.setRand(DruckPosition(rand, DruckPosition::MM));
        }
    }
    DruckAttribute::RahmenArt art = DruckAttribute::RAHMEN_KEIN;
    DruckPosition dicke;
    if (rahmenSet && XMLHaruAttributWorte_leseRahmen(rahmen, art, dicke)) {
        if (OutputChannelPDFUtils_isStrichdicke(dicke)) {
            ziel.setRahmen(art);
            ziel.setRahmenDicke(dicke);
        } else {
            tag.logUnzulaessigerWert("rahmen", "Angabe wird ignoriert");
        }
    }
    DruckLinie::LinienArt linienArt = DruckLinie::DURCHGEZOGEN;
    if (rahmenstilSet && XMLHaruAttributWorte_leseRahmenstil(rahmenstil, linienArt)) {
        ziel.setRahmenLinienArt(linienArt);
    }
    DruckAttribute::Ausrichtung wert = DruckAttribute::AUSRICHTUNG_LINKS;
    if (ausrichtungSet && XMLHaruAttributWorte_leseAusrichtung(ausrichtung, wert)) {
        ziel.setAusrichtung(wert);
    }
}

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
