/*
 * Turns attribute words into the enum codes of the print elements and logs what it cannot read.
 * Colour, line style and alignment go through the OutputChannelPDFUtils lookups, which also check
 * that the code is valid for the kind.
 */
#include "output/pdf/XMLHaruAttributWorte.h"

#include "druck/DruckPosition.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

bool XMLHaruAttributWorte_leseFarbe(const std::string& wert, DruckFarbe::Farbe& out) {
    // The table is searched case-sensitively and its words are upper case, so "Rot" is found only
    // as "ROT".
    const std::string wort = vemo::util::toupper(wert);
    if (OutputChannelPDFUtils_getFarbe(wort, out)) {
        return true;
    }
    VEMOPRINT_LOG_ERROR(wort.size() + 64, "Unknown color given: %s. Ignoring it...", wort.c_str());
    return false;
}

bool XMLHaruAttributWorte_leseRahmen(const std::string& wert, DruckAttribute::RahmenArt& art, DruckPosition& dicke) {
    int rahmenArt = 0;
    // parseRahmen resets its outputs before it reads, so it works on local variables here. Given
    // art and dicke directly, a refused frame would wipe the values the caller already holds.
    DruckPosition gelesen;
    if (parseRahmen(wert, rahmenArt, gelesen)) {
        art = static_cast<DruckAttribute::RahmenArt>(rahmenArt);
        dicke = gelesen;
        return true;
    }
    VEMOPRINT_LOG_ERROR(wert.size() + 64, "Unknown border type given: %s. Ignoring it...", wert.c_str());
    return false;
}

bool XMLHaruAttributWorte_leseRahmenstil(const std::string& wert, DruckLinie::LinienArt& out) {
    const std::string wort = vemo::util::toupper(wert);
    if (OutputChannelPDFUtils_getLinienArt(wort, out)) {
        return true;
    }
    VEMOPRINT_LOG_ERROR(wort.size() + 64, "Unknown border line type given: %s. Ignoring it...", wort.c_str());
    return false;
}

bool XMLHaruAttributWorte_leseAusrichtung(const std::string& wert, DruckAttribute::Ausrichtung& out) {
    const std::string wort = vemo::util::toupper(wert);
    if (OutputChannelPDFUtils_getAusrichtung(wort, out)) {
        return true;
    }
    VEMOPRINT_LOG_ERROR(wort.size() + 64, "Unbekannte Ausrichtung: %s. Wert wird ignoriert...", wort.c_str());
    return false;
}
