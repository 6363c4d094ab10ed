/*
 * Formats a value by the name of its predefined format. The name is read from the field's format
 * object first; a date name, the tax number name or the inherited default rule then decides the
 * two texts. Display and Kennzahl text can differ only for the names handled here.
 */
#include "businesslogic/formatter/VordefiniertFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>
#include <vemo/vemobasis/FeldFormatVordefiniert.h>
#include <vemo/vemobasis/Format_StNr.h>
#include <vemo/vemobasis/VorsatzPruefer.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

VordefiniertFormatter::VordefiniertFormatter() {}

VordefiniertFormatter::~VordefiniertFormatter() {}

std::string VordefiniertFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    const DataField* feld = ctx->feld;
    std::string name;
    bool istVordefiniert = false;
    {
        vemo::vemobasis::FeldFormatPtr format = feld->getFeldFormat();
        // A null format also casts to null and is treated like a format of the wrong type.
        const vemo::vemobasis::FeldFormatVordefiniert* vordefiniert =
            dynamic_cast<const vemo::vemobasis::FeldFormatVordefiniert*>(format.get());
        if (vordefiniert != nullptr) {
            istVordefiniert = true;
            name = vordefiniert->getVordefiniert();
        }
    }
    const std::string wert = feld->getWert();
    if (!istVordefiniert) {
        VEMOPRINT_LOG_FATAL(1024, "Illegales Feldformat f\374r VordefiniertFormatter: %s", feld->getId().c_str());
        if (kzText != nullptr) {
            kzText->clear();
        }
        return wert;
    }
    if (name == "DATUM_MMJJ" || name == "DATUM_TTMMJJ") {
        if (kzText != nullptr) {
            *kzText = digitsOf(wert);
        }
        return wert;
    }
    if (name == "Steuernummer") {
        // Set before the formal check, so the Kennzahl text is the stored value whether or not the
        // display text gets reformatted.
        if (kzText != nullptr) {
            *kzText = wert;
        }
        vemo::vemobasis::VorsatzPruefer pruefer;
        if (!pruefer.checkSteuernummerFormal(wert)) {
            return wert;
        }
        char buffer[vemo::vemobasis::STNR_FORMAT_BUFFER_SIZE] = {0};
        // Only the first 13 characters go to the host function; anything after them does not reach
        // the display text.
        vemo::vemobasis::Format_StNr(wert.substr(0, 13).c_str(), buffer);
        // Ends the text at the last byte at the latest, so that trim, which takes the buffer as a
        // C string, finds a terminator inside it.
        buffer[sizeof(buffer) - 1] = '\0';
        return vemo::util::trim(buffer);
    }
    return DefaultFormatter::format(ctx, kzText);
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
