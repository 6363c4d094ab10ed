/*
 * Reads a text file of "key = value" lines into a tax case and a map of parameters, and stops at
 * the first line it cannot use. A line takes effect as soon as it is read, so entries before a bad
 * line stay in place when reading fails. Order counts: a field line uses the Unterfallart, the
 * Zeitraum and the decimal places known at that moment, so those lines have to come before it.
 * Finanzamt and field descriptions also go to registration functions outside the case.
 */
#include "CaseFileReader.h"

#include <vemo/data/FeldSchluessel.h>
#include <vemo/data/Finanzamt.h>
#include <vemo/data/KennzahlMetaInformation.h>
#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/vemobasis/FeldFormatString.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace example {

namespace {

std::string trim(const std::string& text) {
    const std::string blanks = " \t\r\n";
    const std::string::size_type first = text.find_first_not_of(blanks);
    // Without this exit, blank text would reach substr with npos as its start, which throws.
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The first count pieces split at ";", the rest of the text as the last one.
std::vector<std::string> split(const std::string& text, size_t count) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    // Stops one piece early so that the last keeps its semicolons: split("a;b;c;d", 3) gives "a",
    // "b" and "c;d". The result may be shorter than count but never empty, so callers may read the
    // first piece before checking the size.
    while (pieces.size() + 1 < count) {
        const std::string::size_type end = text.find(';', start);
        if (end == std::string::npos) {
            break;
        }
        pieces.push_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    pieces.push_back(trim(text.substr(start)));
    return pieces;
}

bool toNumber(const std::string& text, long& out) {
    // strtol would stop at the terminator of an empty text at once, and the test below would
    // accept it as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be consumed: "12" and "-3" pass, "12x" does not. out is overwritten
    // even then.
    return end != nullptr && *end == '\0';
}

} // namespace

bool CaseFileReader::read(const std::string& path, vemo::data::VEmOErklSteuerFall& steuerfall,
                          vemo::util::VemoTypedMap& artefactParameters, std::string& error) {
    // In binary mode Windows line ends keep their "\r", which trim removes.
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in) {
        error = "Falldatei nicht lesbar: " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trim(line);
        // "#" opens a comment only at the start of a line; inside a value it is kept.
        if (text.empty() || text[0] == '#') {
            continue;
        }
        // Only the first "=" separates, so a value may contain more of them: "parameter.x = a=b"
        // gives the value "a=b".
        const std::string::size_type equals = text.find('=');
        if (equals == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": kein '=' in der Zeile";
            return false;
        }
        const std::string key = trim(text.substr(0, equals));
        const std::string value = trim(text.substr(equals + 1));
        long n = 0;
        if (key == "unterfallart") {
            const std::string::size_type blank = value.find(' ');
            const std::string code = value.substr(0, blank);
            if (!toNumber(code, n)) {
                error = path + ":" + std::to_string(number) + ": Unterfallart ohne Code";
                return false;
            }
            // "10 Some name" gives code 10 and the name "Some name". Without a blank the code
            // serves as the name too.
            steuerfall.setUnterfallart(vemo::data::Unterfallart(
                static_cast<int>(n), blank == std::string::npos ? code : trim(value.substr(blank))));
        } else if (key == "zeitraum") {
            if (!toNumber(value, n)) {
                error = path + ":" + std::to_string(number) + ": Zeitraum ist kein Jahr";
                return false;
            }
            steuerfall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(static_cast<int>(n)));
        } else if (key == "identifikator") {
            steuerfall.setIdentifikator(value);
        } else if (key == "identifikatorArt") {
            steuerfall.setIdentifikatorArt(value);
        } else if (key == "telenummer") {
            steuerfall.setTelenummer(value);
        } else if (key == "testmerker") {
            steuerfall.setTestmerker(value);
        } else if (key == "herstellerId") {
            steuerfall.setHerstellerId(value);
        } else if (key == "signiert") {
            // Anything other than exactly "ja" counts as not signed and raises no error.
            steuerfall.setSigniert(value == "ja");
        } else if (key == "finanzamt") {
            const std::vector<std::string> parts = split(value, 3);
            if (!toNumber(parts[0], n) || parts.size() < 3) {
                error = path + ":" + std::to_string(number) + ": Finanzamt = <Nummer>;<Name 1>;<Name 2>";
                return false;
            }
            steuerfall.setFinanzamtNummer(static_cast<unsigned>(n));
            vemo::data::registerFinanzamt(vemo::data::Finanzamt(static_cast<unsigned>(n), parts[1], parts[2]));
        } else if (key.compare(0, 10, "parameter.") == 0) {
            // 10 is the length of "parameter."; the rest of the key becomes the name.
            artefactParameters.insert(key.substr(10), value, true);
        } else if (key == "zahlformat") {
            const std::vector<std::string> parts = split(value, 2);
            if (parts.size() < 2 || parts[0].empty() || !toNumber(parts[1], n) || n < 0) {
                error = path + ":" + std::to_string(number) + ": zahlformat = <Feldkennung>;<Nachkommastellen>";
                return false;
            }
            // Applies to field lines that follow. A repeated entry for the same Feldkennung
            // replaces the earlier one, and the map is a member, so entries last beyond this call.
            nachkommastellen_[parts[0]] = n;
        } else if (key == "feld") {
            if (!readField(value, steuerfall, error)) {
                // readField delivers only the expected layout; path and line number are put in
                // front here.
                error = path + ":" + std::to_string(number) + ": " + error;
                return false;
            }
        } else {
            // Unknown keys end the reading, so a misspelt one is reported instead of being
            // dropped.
            error = path + ":" + std::to_string(number) + ": unbekannter Eintrag " + key;
            return false;
        }
    }
    return true;
}

bool CaseFileReader::readField(const std::string& value, vemo::data::VEmOErklSteuerFall& steuerfall,
                               std::string& error) {
    // The value comes last and may therefore contain semicolons itself.
    const std::vector<std::string> parts = split(value, 6);
    long vordruck = 0;
    long mzi = 0;
    if (parts.size() < 6 || parts[0].empty() || !toNumber(parts[1], vordruck) || !toNumber(parts[2], mzi)) {
        error = "feld = <Feldkennung>;<LfdNrVordruck>;<Mzi>;<Kennzahl>;<Sachbereich>;<Wert>";
        return false;
    }
    steuerfall.setFeldWert(
        vemo::data::FeldSchluessel(parts[0], static_cast<unsigned>(vordruck), static_cast<int>(mzi)), parts[5]);
    vemo::vemobasis::FeldFormatPtr format;
    // A field with a zahlformat entry is described as a number with that many decimal places,
    // passed twice; all others as text. The value itself was stored above as it stands in the
    // file, whichever applies.
    const std::map<std::string, long>::const_iterator zahl = nachkommastellen_.find(parts[0]);
    if (zahl != nachkommastellen_.end()) {
        format.reset(new vemo::vemobasis::FeldFormatZahl(-1, "", zahl->second, zahl->second, -1, 1, 0, 'Z'));
    } else {
        format.reset(new vemo::vemobasis::FeldFormatString(-1, "", 'S'));
    }
    // Filed under the Unterfallart and Zeitraum the case holds right now; setting either of them
    // later does not move the entry.
    vemo::data::registerKennzahlMetaInformation(steuerfall.getUnterfallart(), steuerfall.getVeranlagungszeitraum(),
                                                parts[0],
                                                vemo::data::KennzahlMetaInformation(parts[3], parts[4], "", format,
                                                                                    false));
    return true;
}

} // namespace example
