/*
 * Formats a date value by the pattern held in the field's format object. The pattern is read
 * first, then decides whether vz is appended and whether the Kennzahl text includes it.
 */
#include "businesslogic/formatter/DatumFormatter.h"

#include "businesslogic/formatter/FieldContext.h"
#include "data/DataField.h"
#include "util/PrintLog.h"

#include <vemo/vemobasis/FeldFormatDatum.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

DatumFormatter::DatumFormatter() {}

DatumFormatter::~DatumFormatter() {}

std::string DatumFormatter::format(const FieldContext* ctx, std::string* kzText) const {
    if (ctx == nullptr || ctx->feld == nullptr) {
        return std::string();
    }
    const DataField* feld = ctx->feld;
    const std::string wert = feld->getWert();
    std::string muster;
    bool istDatum = false;
    {
        vemo::vemobasis::FeldFormatPtr format = feld->getFeldFormat();
        // The cast also gives null for a null format, so a missing format and one of another type
        // both end in the FATAL branch below.
        const vemo::vemobasis::FeldFormatDatum* datum =
            dynamic_cast<const vemo::vemobasis::FeldFormatDatum*>(format.get());
        if (datum != nullptr) {
            istDatum = true;
            // Copied out because datum points into the object held by format, which is released at
            // the end of this block.
            muster = datum->getFormat();
        }
    }
    if (!istDatum) {
        VEMOPRINT_LOG_FATAL(1024, "Illegales Feldformat f\374r DatumFormatter: %s", feld->getId().c_str());
        if (kzText != nullptr) {
            kzText->clear();
        }
        return wert;
    }
    if (muster == "MM") {
        return alsKennzahlText(wert + "." + ctx->vz, kzText);
    }
    if (kzText != nullptr) {
        *kzText = digitsOf(wert);
    }
    // With vz "2012" the value "24.12." prints as "24.12.2012", while its Kennzahl text stays
    // "2412".
    return muster == "TT.MM." ? wert + ctx->vz : wert;
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
