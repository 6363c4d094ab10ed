#include "output/pdf/OutputChannelPDFUtils.h"

#include "util/PrintLog.h"

#include <cstdint>
#include <map>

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
