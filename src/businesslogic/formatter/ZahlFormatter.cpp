/*
 * Turns a stored number into its German printed form, or into an area text when the field carries
 * the area marker. format() reads the decimals from the field's format object and runs the static
 * steps in a fixed order, each taking the text the step before produced. The steps work on
 * characters and do no arithmetic, so long numbers lose no precision and nothing is rounded.
 */
#include "businesslogic/formatter/ZahlFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <utility>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

ZahlFormatter::ZahlFormatter() {}

ZahlFormatter::~ZahlFormatter() {}

std::string ZahlFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    const DataField* feld = ctx->feld;
    long nachkommastellen = 0;
    bool istZahl = false;
    {
        vemo::vemobasis::FeldFormatPtr format = feld->getFeldFormat();
        const vemo::vemobasis::FeldFormatZahl* zahl =
            dynamic_cast<const vemo::vemobasis::FeldFormatZahl*>(format.get());
        if (zahl != nullptr) {
            istZahl = true;
            nachkommastellen = zahl->getAnzahlNachkommastellen();
        }
    }
    const std::string wert = feld->getWert();
    if (!istZahl) {
        VEMOPRINT_LOG_FATAL(1024, "Illegales Feldformat f\374r ZahlFormatter: %s", feld->getId().c_str());
        return wert;
    }
    std::string text;
    // The area form takes the raw value: no comma exchange, decimal fill or thousands dots apply
    // to it.
    if (feld->getSonderDruck() == "ha/a/m") {
        text = formatFlaeche(wert);
    } else {
        // Must come first: the later steps look for ',' as the decimal mark, and dots added by
        // tausenderPunkte would otherwise become commas too. With two decimals "1234.5" goes to
        // "1234,5", "1234,50" and then "1.234,50".
        text = vemo::util::replacePattern(wert, ".", ",");
        if (nachkommastellen == 2) {
            text = zweiNachkommastellen(text);
        }
        text = tausenderPunkte(text);
    }
    return alsKennzahlText(std::move(text), kzText);
}

std::string ZahlFormatter::formatFlaeche(const std::string& value) {
    // Five characters leave at least one for the first part, so n - 4 cannot wrap around: "5"
    // becomes "00005" and prints as "0/00/05".
    const std::string padded = vemo::util::formatRight(value, 5, '0');
    const size_t n = padded.size();
    return padded.substr(0, n - 4) + "/" + padded.substr(n - 4, 2) + "/" + padded.substr(n - 2);
}

std::string ZahlFormatter::zweiNachkommastellen(const std::string& value) {
    std::string sign;
    std::string text = value;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        sign = text.substr(0, 1);
        text.erase(0, 1);
    }
    const size_t comma = text.rfind(',');
    if (comma != std::string::npos) {
        std::string ganz = text.substr(0, comma);
        std::string dezimal = text.substr(comma + 1);
        // resize both fills and cuts: "5" becomes "50", while "999" becomes "99" without rounding.
        dezimal.resize(2, '0');
        return sign + (ganz.empty() ? std::string("0") : ganz) + "," + dezimal;
    }
    // Without a comma the last two digits are the cents: "123" gives "1,23" and "-5" gives
    // "-0,05". An empty value gives "0,00".
    switch (text.size()) {
    case 0:
        return sign + "0,00";
    case 1:
        return sign + "0,0" + text;
    case 2:
        return sign + "0," + text;
    default:
        return sign + text.substr(0, text.size() - 2) + "," + text.substr(text.size() - 2);
    }
}

std::string ZahlFormatter::tausenderPunkte(const std::string& value) {
    std::string sign;
    std::string text = value;
    // The sign is kept out of the grouping, because counting it as a digit would turn "-123" into
    // "-.123".
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        sign = text.substr(0, 1);
        text.erase(0, 1);
    }
    if (text.size() < 3) {
        return sign + text;
    }
    const size_t comma = text.rfind(',');
    const std::string ganz = comma == std::string::npos ? text : text.substr(0, comma);
    const std::string rest = comma == std::string::npos ? std::string() : text.substr(comma);
    std::string grouped;
    grouped.reserve(ganz.size() + ganz.size() / 3 + rest.size() + 1);
    for (size_t i = 0; i < ganz.size(); ++i) {
        // A dot goes before a digit when the digits left, itself included, are a multiple of
        // three. For "123456" that holds at i = 0, where i > 0 prevents a leading dot, and at i =
        // 3, giving "123.456".
        if (i > 0 && (ganz.size() - i) % 3 == 0) {
            grouped += '.';
        }
        grouped += ganz[i];
    }
    return sign + grouped + rest;
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
