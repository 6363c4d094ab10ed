#include "output/pdf/XMLHaruRahmenAttribute.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"
#include "output/pdf/XMLHaruAttributWorte.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruRahmenAttribute::XMLHaruRahmenAttribute()
    : rand(0), randSet(false), rahmenSet(false), rahmenstilSet(false), ausrichtungSet(false) {}

void XMLHaruRahmenAttribute::anwenden(DruckText& ziel) const { setze(ziel); }

void XMLHaruRahmenAttribute::anwenden(DruckFliesstextBox& ziel) const { setze(ziel); }

template <class Z>
void XMLHaruRahmenAttribute::setze(Z& ziel) const {
    if (randSet && rand >= 0) {
        ziel.setRand(DruckPosition(rand, DruckPosition::MM));
    }
    DruckAttribute::RahmenArt art = DruckAttribute::RAHMEN_KEIN;
    DruckPosition dicke;
    if (rahmenSet && XMLHaruAttributWorte_leseRahmen(rahmen, art, dicke)) {
        ziel.setRahmen(art);
        ziel.setRahmenDicke(dicke);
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
