#include "output/pdf/OutputChannelPDFUtils.h"

#include "druck/DruckPosition.h"
#include "output/OutputContext.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"
#include "util/SimplyTypedMap.h"

#include <vemo/util/StringUtils.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace {

typedef std::map<std::string, int32_t> keyword_table_t;

keyword_table_t& keywordTable() {
    static keyword_table_t table;
    return table;
}

// Line styles
const std::string WORD_DURCHGEZOGEN = "DURCHGEZOGEN";
const std::string WORD_GESTRICHELT = "GESTRICHELT";
const std::string WORD_GEPUNKTET = "GEPUNKTET";
// Colours
const std::string WORD_SCHWARZ = "SCHWARZ";
const std::string WORD_GRAU = "GRAU";
const std::string WORD_GRAU85 = "GRAU85";
const std::string WORD_GRAU90 = "GRAU90";
const std::string WORD_GRAU95 = "GRAU95";
const std::string WORD_ROT = "ROT";
const std::string WORD_GRUEN = "GRUEN";
// Comparisons
const std::string WORD_GROESSER = "GROESSER";
const std::string WORD_KLEINER = "KLEINER";
const std::string WORD_GLEICH = "GLEICH";
const std::string WORD_UNGLEICH = "UNGLEICH";
// Alignments (bit sets: low two bits horizontal, 4 vertically centred, 8 bottom)
const std::string WORD_LINKS = "LINKS";
const std::string WORD_ZENTRIERT = "ZENTRIERT";
const std::string WORD_RECHTS = "RECHTS";
const std::string WORD_LINKSOBEN = "LINKSOBEN";
const std::string WORD_ZENTRIERTOBEN = "ZENTRIERTOBEN";
const std::string WORD_RECHTSOBEN = "RECHTSOBEN";
const std::string WORD_LINKSMITTE = "LINKSMITTE";
const std::string WORD_ZENTRIERTMITTE = "ZENTRIERTMITTE";
const std::string WORD_RECHTSMITTE = "RECHTSMITTE";
const std::string WORD_LINKSUNTEN = "LINKSUNTEN";
const std::string WORD_ZENTRIERTUNTEN = "ZENTRIERTUNTEN";
const std::string WORD_RECHTSUNTEN = "RECHTSUNTEN";

bool lookupKeyword(const std::string& word, int& value) {
    const keyword_table_t& table = keywordTable();
    keyword_table_t::const_iterator it = table.find(word);
    if (it == table.end()) {
        return false;
    }
    value = it->second;
    return true;
}

} // namespace

void vemoprint_init_output_channel_pdf_utils() {
    VEMOPRINT_TRACE_ENTER("vemoprint_init_output_channel_pdf_utils");
    keyword_table_t& table = keywordTable();
    table[WORD_DURCHGEZOGEN] = 0;
    table[WORD_GESTRICHELT] = 1;
    table[WORD_GEPUNKTET] = 2;
    table[WORD_SCHWARZ] = 0;
    table[WORD_GRAU] = 3;
    table[WORD_GRAU85] = 4;
    table[WORD_GRAU90] = 5;
    table[WORD_GRAU95] = 6;
    table[WORD_ROT] = 1;
    table[WORD_GRUEN] = 2;
    table[WORD_GROESSER] = 0;
    table[WORD_KLEINER] = 1;
    table[WORD_GLEICH] = 2;
    table[WORD_UNGLEICH] = 3;
    table[WORD_LINKS] = 0;
    table[WORD_ZENTRIERT] = 1;
    table[WORD_RECHTS] = 2;
    table[WORD_LINKSOBEN] = 0;
    table[WORD_ZENTRIERTOBEN] = 1;
    table[WORD_RECHTSOBEN] = 2;
    table[WORD_LINKSMITTE] = 4;
    table[WORD_ZENTRIERTMITTE] = 5;
    table[WORD_RECHTSMITTE] = 6;
    table[WORD_LINKSUNTEN] = 8;
    table[WORD_ZENTRIERTUNTEN] = 9;
    table[WORD_RECHTSUNTEN] = 10;
    VEMOPRINT_TRACE_LEAVE("vemoprint_init_output_channel_pdf_utils");
}

void vemoprint_finalize_output_channel_pdf_utils() {
    VEMOPRINT_TRACE_ENTER("vemoprint_finalize_output_channel_pdf_utils");
    VEMOPRINT_TRACE_LEAVE("vemoprint_finalize_output_channel_pdf_utils");
}

bool getVergleichsoperator(const std::string& word, int& value) { return lookupKeyword(word, value); }

bool getLinienArt(const std::string& word, int& value) { return lookupKeyword(word, value); }

bool getAusrichtung(const std::string& word, int& value) { return lookupKeyword(word, value); }

bool getFarbe(const std::string& word, int& value) { return lookupKeyword(word, value); }

namespace {

// Edge bits in the order of a four-part frame value: top, right, bottom, left.
const int KANTEN_BITS[4] = {0x22, 0x28, 0x21, 0x24};
const int RAHMEN_ALLE_KANTEN = 0x2f;

// An edge width; infinite for more digits than a double holds (string2Float answers 0 then).
double kantenBreite(const std::string& teil) {
    const double wert = vemo::util::string2Float(teil);
    if (wert == 0.0 && teil.find_first_of("123456789") != std::string::npos) {
        return std::numeric_limits<double>::infinity();
    }
    return wert;
}

bool parseRahmenTeile(const std::string& spezifikation, const std::vector<std::string>& teile, int& rahmenArt,
                      DruckPosition& dicke) {
    bool breiteGefunden = false;
    double breite = 0.0;
    int nullKanten = 0;
    for (size_t i = 0; i < teile.size(); ++i) {
        if (!vemo::util::isFloat(teile[i])) {
            continue;
        }
        const double wert = kantenBreite(teile[i]);
        if (wert > 0.0) {
            rahmenArt |= KANTEN_BITS[i];
            if (breiteGefunden && wert != breite) {
                VEMOPRINT_LOG_WARN(spezifikation.size() + 128,
                                   "Verschiedene Strichdicken (au\337er '0') im Rahmen nicht erlaubt! [%s]",
                                   spezifikation.c_str());
            }
            if (!breiteGefunden || wert > breite) {
                breite = wert;
            }
            breiteGefunden = true;
            dicke = DruckPosition(breite, DruckPosition::MM);
        } else if (wert == 0.0) {
            ++nullKanten;
        }
    }
    return nullKanten == 4 || breiteGefunden;
}

bool parseRahmenZahl(const std::string& spezifikation, int& rahmenArt, DruckPosition& dicke) {
    if (!vemo::util::isFloat(spezifikation)) {
        return false;
    }
    const double wert = kantenBreite(spezifikation);
    if (wert > 0.0) {
        rahmenArt = RAHMEN_ALLE_KANTEN;
        dicke = DruckPosition(wert, DruckPosition::MM);
        return true;
    }
    return vemo::util::string2Int(spezifikation) == 0;
}

} // namespace

bool parseRahmen(const std::string& spezifikation, int& rahmenArt, DruckPosition& dicke) {
    rahmenArt = 0;
    dicke = DruckPosition(0.0, DruckPosition::MM);
    std::vector<std::string> teile;
    PrintUtil_splitString(spezifikation, ";", teile);
    const bool result = teile.size() == 4 ? parseRahmenTeile(spezifikation, teile, rahmenArt, dicke)
                                          : parseRahmenZahl(spezifikation, rahmenArt, dicke);
    VEMOPRINT_LOG_DEBUG(spezifikation.size() + 64, "Rahmen erhalten: %s", spezifikation.c_str());
    VEMOPRINT_LOG_DEBUG(64, "Berechnete Rahmenart: %d", rahmenArt);
    VEMOPRINT_LOG_DEBUG(64, "Berechnete Rahmendicke: %f", dicke.get(0.0, DruckPosition::PT));
    return result;
}

bool OutputChannelPDFUtils_isStrichdicke(const DruckPosition& dicke) {
    const double mm = dicke.get(OUTPUTCHANNELPDF_SEITE_HOEHE_MM, DruckPosition::MM);
    return !(mm > OUTPUTCHANNELPDF_MAX_STRICHDICKE_MM) && !std::isnan(mm);
}

namespace {

// A literal value is guarded against the page variables of printed texts.
bool getPrintedString(OutputContext* context, const std::string& name, std::string& value) {
    bool literal = false;
    if (!context->getStringVariable(name, value, literal)) {
        return false;
    }
    if (literal) {
        value = LiteralText::guarded(value);
    }
    return true;
}

} // namespace

bool getContextVariableAsString(OutputContext* context, const std::string& name, std::string& value) {
    if (context == nullptr) {
        return false;
    }
    OutputContext::entry_info_t info;
    if (!context->getEntryInfo(name, info)) {
        return getPrintedString(context, name, value);
    }
    switch (info.second) {
    case SimplyTypedMap::ENTRY_TYPE_INT: {
        int zahl = 0;
        if (!context->getIntVariable(name, zahl)) {
            return false;
        }
        value = vemo::util::int2String(zahl);
        return true;
    }
    case SimplyTypedMap::ENTRY_TYPE_UNSIGNED: {
        unsigned zahl = 0;
        if (!context->getUnsignedVariable(name, zahl)) {
            return false;
        }
        value = vemo::util::unsigned2String(zahl);
        return true;
    }
    default:
        return getPrintedString(context, name, value);
    }
}

bool OutputChannelPDFUtils_getFarbe(const std::string& word, DruckFarbe::Farbe& out) {
    int value = 0;
    if (!getFarbe(word, value) || value < DruckFarbe::SCHWARZ || value > DruckFarbe::GRAU95) {
        return false;
    }
    out = static_cast<DruckFarbe::Farbe>(value);
    return true;
}

bool OutputChannelPDFUtils_getLinienArt(const std::string& word, DruckLinie::LinienArt& out) {
    int value = 0;
    if (!getLinienArt(word, value) || value < DruckLinie::DURCHGEZOGEN || value > DruckLinie::GEPUNKTET) {
        return false;
    }
    out = static_cast<DruckLinie::LinienArt>(value);
    return true;
}

bool OutputChannelPDFUtils_getAusrichtung(const std::string& word, DruckAttribute::Ausrichtung& out) {
    int value = 0;
    // Horizontal 0..2, at most one of centred (4) and bottom (8).
    if (!getAusrichtung(word, value) || value < 0 || value > 10 ||
        (value & DruckAttribute::AUSRICHTUNG_HORIZONTAL_MASKE) == 3 ||
        (value & (DruckAttribute::AUSRICHTUNG_MITTE | DruckAttribute::AUSRICHTUNG_UNTEN)) ==
            (DruckAttribute::AUSRICHTUNG_MITTE | DruckAttribute::AUSRICHTUNG_UNTEN)) {
        return false;
    }
    out = static_cast<DruckAttribute::Ausrichtung>(value);
    return true;
}

float OutputChannelPDFUtils_getFontGroesse(int32_t fontGroesse, const std::string& inhalt) {
    const int32_t STANDARD = 8;
    if (fontGroesse < 1 || fontGroesse > 600) {
        VEMOPRINT_LOG_ERROR(inhalt.size() + 160,
                            "Ungueltige Fontgroesse %d fuer die Ausgabe von >%s< (erlaubt 1 bis 600) - verwende %d",
                            fontGroesse, inhalt.c_str(), STANDARD);
        return static_cast<float>(STANDARD);
    }
    return static_cast<float>(static_cast<uint32_t>(fontGroesse));
}
