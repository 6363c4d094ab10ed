/*
 * Maps the format codes of the CSV source to ready-made host format objects. The constructor fills
 * the whole table, getInstance creates the single instance on the first call, and get looks codes
 * up. After construction the table is only read.
 */
#include "data/synthetic/SyntheticFormats.h"

#include <vemo/vemobasis/FeldFormatDatum.h>
#include <vemo/vemobasis/FeldFormatEnumeration.h>
#include <vemo/vemobasis/FeldFormatJa.h>
#include <vemo/vemobasis/FeldFormatJaNein.h>
#include <vemo/vemobasis/FeldFormatString.h>
#include <vemo/vemobasis/FeldFormatVordefiniert.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <set>

using namespace vemo::vemobasis;

SyntheticFormats* SyntheticFormats::instance = nullptr;

SyntheticFormats* SyntheticFormats::getInstance() {
    // With no lock here, the first call must be finished before other threads use the table.
    if (instance == nullptr) {
        instance = new SyntheticFormats();
    }
    return instance;
}

namespace {
// Fixes the arguments that these number formats have in common. For example zahl("MitVorzeichen",
// 2, 0, 1, 'P') becomes FeldFormatZahl(-1, "MitVorzeichen", 2, 0, -1, 1, 0, 'P').
FeldFormatPtr zahl(const char* vorzeichen, long nachkomma, long maxNachkomma, char tausender, char code) {
    return FeldFormatPtr(new FeldFormatZahl(-1, vorzeichen, nachkomma, maxNachkomma, -1, tausender, 0, code));
}
} // namespace

// Keys are case-sensitive: "D" and "d" or "E" and "e" are different formats, so a code must not be
// folded to one case before the lookup.
SyntheticFormats::SyntheticFormats() {
    m_formats["B"] = FeldFormatPtr(new FeldFormatDatum("TT.MM-TT.MM", 'B'));
    m_formats["D"] = FeldFormatPtr(new FeldFormatDatum("TT.MM.JJJJ", 'D'));
    m_formats["E"] = FeldFormatPtr(new FeldFormatDatum("TT.MM.JJ", 'E'));
    m_formats["T"] = FeldFormatPtr(new FeldFormatDatum("TT.MM.", 'T'));
    m_formats["Z"] = FeldFormatPtr(new FeldFormatDatum("TT.MM.JJJJ-TT.MM.JJJJ", 'Z'));
    m_formats["K"] = FeldFormatPtr(new FeldFormatDatum("MM", 'K'));
    m_formats["L"] = FeldFormatPtr(new FeldFormatDatum("MMJJ", 'L'));
    m_formats["W"] = FeldFormatPtr(new FeldFormatDatum("JJJJ/JJJJ", 'W'));
    m_formats["%"] = FeldFormatPtr(new FeldFormatZahl(-1, "", 2, -1, -1, 1, 0, '%'));
    m_formats["F"] = zahl("OhneVorzeichen", 0, 4, 1, 'F');
    m_formats["V"] = zahl("MitVorzeichen", 0, 4, 1, 'V');
    m_formats["G"] = zahl("OhneVorzeichen", 0, 0, 0, 'G');
    m_formats["M"] = zahl("MitVorzeichen", 0, 0, 0, 'M');
    m_formats["N"] = zahl("MitVorzeichen", 0, 0, 1, 'N');
    m_formats["P"] = zahl("MitVorzeichen", 2, 0, 1, 'P');
    m_formats["S"] = zahl("MitVorzeichen", 2, 0, 0, 'S');
    m_formats["R"] = zahl("OhneVorzeichen", 2, 0, 0, 'R');
    m_formats["U"] = zahl("OhneVorzeichen", 0, 0, 0, 'U');
    // The pattern takes four digits, a fixed 0 and eight more digits, 13 in all, for example
    // "1234012345678".
    m_formats["A"] = FeldFormatPtr(new FeldFormatString(13, "[0-9]{4}0[0-9]{8}", 'A'));
    m_formats["O"] = FeldFormatPtr(new FeldFormatString(13, "\\d+','[1-9][0-9]*','[0-9]{5}", 'O'));
    m_formats["I"] = FeldFormatPtr(new FeldFormatVordefiniert(-1, "IDNr", 'I'));
    m_formats["X"] = FeldFormatPtr(new FeldFormatJa("X", 'X'));
    m_formats["J"] = FeldFormatPtr(new FeldFormatJa("1", 'J'));
    m_formats["Y"] = FeldFormatPtr(new FeldFormatJaNein("1", "2", 'Y'));
    m_formats["C"] = FeldFormatPtr(new FeldFormatString(-1, "", 'Y'));
    m_formats["d"] = FeldFormatPtr(new FeldFormatVordefiniert(-1, "DATUM_MMJJ", 'd'));
    m_formats["e"] = FeldFormatPtr(new FeldFormatVordefiniert(-1, "DATUM_TTMMJJ", 'e'));
    std::set<std::string> werte;
    werte.insert("Hallo");
    werte.insert("Pallo");
    m_formats["H"] = FeldFormatPtr(new FeldFormatEnumeration(werte, 'H'));
    // Built with the same arguments as "U", including the code 'U', but as a separate object.
    m_formats["u"] = zahl("OhneVorzeichen", 0, 0, 0, 'U');
}

FeldFormatPtr SyntheticFormats::get(std::string code) const {
    std::map<std::string, FeldFormatPtr>::const_iterator it = m_formats.find(code);
    if (it == m_formats.end()) {
        // This second result is used without a check, so the constructor must always enter "C". A
        // code such as "c" matches no key and ends here.
        it = m_formats.find("C");
    }
    return it->second;
}
