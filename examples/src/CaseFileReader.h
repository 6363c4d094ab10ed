// Reads a case file (ISO-8859-15 text) into a declaration case and registers
// the metadata of its fields with the host's data service.
//
// Format, one entry a line ("#" starts a comment line, blanks around "=" and
// ";" are ignored):
//   unterfallart = <code> <text>        zeitraum = <year>
//   identifikator = <tax number>        identifikatorArt = S | O
//   finanzamt = <number>;<name 1>;<name 2>
//   parameter.<name> = <text>           (a string parameter of the artefacts)
//   signiert = ja | nein, testmerker, herstellerId, telenummer = <text>
//   feld = <Feldkennung>;<LfdNrVordruck>;<Mzi>;<Kennzahl>;<Sachbereich>;<value>
//   zahlformat = <Feldkennung>;<Nachkommastellen>  (before that field's lines)
// The value is the rest of the line (it may hold ";"). A field with a number
// format is printed in German form ("9870.00" with 2 decimals: "9.870,00");
// every other field is a text field (a string format without length limit).
#pragma once

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/util/VemoTypedMap.h>

#include <map>
#include <string>

namespace example {

class CaseFileReader {
public:
    // True when the file was read; otherwise error names the line.
    bool read(const std::string& path, vemo::data::VEmOErklSteuerFall& steuerfall,
              vemo::util::VemoTypedMap& artefactParameters, std::string& error);

private:
    bool readField(const std::string& value, vemo::data::VEmOErklSteuerFall& steuerfall, std::string& error);

    std::map<std::string, long> nachkommastellen_;
};

} // namespace example
