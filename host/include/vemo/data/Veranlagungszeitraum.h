// Period of a tax case (value type). Fields: kind (Art), year, month, day,
// quarter code, text.
//   ART_KALENDERJAHR 0: the year;
//   ART_DATUM 1: a day (day, month);
//   ART_MONAT 2: a month (month 1..12);
//   ART_QUARTAL 3: a quarter (quarter code 41..44 for quarters 1..4);
//   ART_DOPPELMONAT 6: two months (month field 51..54).
// The year is unset when it is 0 or less. Without a text the text is the
// year in decimal ("" when the year is unset). == compares the five numbers,
// not the text.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API Veranlagungszeitraum {
public:
    static constexpr int ART_KALENDERJAHR = 0;
    static constexpr int ART_DATUM = 1;
    static constexpr int ART_MONAT = 2;
    static constexpr int ART_QUARTAL = 3;
    static constexpr int ART_DOPPELMONAT = 6;

    Veranlagungszeitraum(); // calendar year, year unset
    explicit Veranlagungszeitraum(int jahr);
    Veranlagungszeitraum(int art, int jahr, int monat, int tag, int quartal,
                         const std::string& text = std::string());

    int getArt() const { return art_; }
    int getJahr() const { return jahr_; }
    int getMonat() const { return monat_; }
    int getTag() const { return tag_; }
    int getQuartal() const { return quartal_; }
    const std::string& getText() const { return text_; }
    bool isGesetzt() const { return jahr_ > 0; }

    bool operator==(const Veranlagungszeitraum& other) const;
    bool operator!=(const Veranlagungszeitraum& other) const { return !(*this == other); }

private:
    int art_;
    int jahr_;
    int monat_;
    int tag_;
    int quartal_;
    std::string text_;
};

} // namespace data
} // namespace vemo
