// Readers of the attribute words the PDF text tags share: colour, frame,
// frame line style and alignment.
//
// Contract: each answers true and writes out for a word it knows; for any
// other it writes one error line naming the word and answers false, out
// unchanged. Colour, line style and alignment words are compared
// upper-cased; a frame is read by parseRahmen.
// Needs the keyword table of OutputChannelPDFUtils filled.
#pragma once

#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"

#include <string>

class DruckPosition;

bool XMLHaruAttributWorte_leseFarbe(const std::string& wert, DruckFarbe::Farbe& out);
bool XMLHaruAttributWorte_leseRahmen(const std::string& wert, DruckAttribute::RahmenArt& art, DruckPosition& dicke);
bool XMLHaruAttributWorte_leseRahmenstil(const std::string& wert, DruckLinie::LinienArt& out);
bool XMLHaruAttributWorte_leseAusrichtung(const std::string& wert, DruckAttribute::Ausrichtung& out);
