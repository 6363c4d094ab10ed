/*
 * Turns errors of the PDF library into exceptions with a readable reason. The library calls
 * HaruError_handler, which has HaruError_getReason word the two codes and throws, so control
 * leaves the failing library call by unwinding through it.
 */
#include "druck/haru/HaruErrorHandler.h"

#include "util/HaruException.h"

#include <vemo/util/StringUtils.h>

namespace {
const unsigned long DATEI_GRENZE = 512;
const unsigned long ALLGEMEIN_GRENZE = 100;
} // namespace

std::string HaruError_getReason(HPDF_STATUS errorCode, HPDF_STATUS detailCode) {
    // HPDF_STATUS is an unsigned long; the casts give the arguments the types that %04X and %d
    // expect. Each template takes both in this order.
    const unsigned int e = static_cast<unsigned int>(errorCode);
    const int d = static_cast<int>(detailCode);
    const char* format = nullptr;
    if (errorCode == HPDF_FILE_OPEN_ERROR) {
        // The detail code picks the wording: 2 and 22 point to the path, 13 to the access rights,
        // other values get the general text.
        if (detailCode == 2 || detailCode == 22) {
            format = "Kann PDF Datei nicht zum Schreiben oeffnen: ungueltige Pfad- oder Dateiangabe "
                     "(Fehlercode=%04X, Detail=%d)";
        } else if (detailCode == 13) {
            format = "Kann PDF Datei nicht zum Schreiben oeffnen: Zugriff verweigert (Fehlercode=%04X, Detail=%d)";
        } else {
            // The escape is one byte, o umlaut in ISO 8859-1; an octal escape ends after three
            // digits, so the following f stays a letter.
            format = "Kann PDF Datei nicht zum Schreiben \366ffnen (Fehlercode=%04X, Detail=%d)";
        }
    } else if (errorCode == HPDF_ARRAY_COUNT_ERR) {
        format = "PDF-Feld voll: die PDF-Bibliothek nimmt hoechstens 32767 Eintraege (etwa Seiten) auf "
                 "(Fehlercode=%04X, Detail=%d)";
    } else if (errorCode == HPDF_STRING_OUT_OF_RANGE) {
        format = "PDF-Text zu lang: die PDF-Bibliothek nimmt hoechstens 65535 Bytes je Text auf "
                 "(Fehlercode=%04X, Detail=%d)";
    } else if (errorCode == HPDF_FILE_IO_ERROR) {
        format = detailCode == 32
                     ? "PDF I/O Fehler: nicht genuegend Speicherplatz vorhanden (Fehlercode=%04X, Detail=%d)"
                     : "PDF I/O Fehler (Fehlercode=%04X, Detail=%d)";
    }
    // An error code without a template of its own falls through to the bare codes.
    if (format != nullptr) {
        return vemo::util::getFormattedString(DATEI_GRENZE, format, e, d);
    }
    return vemo::util::getFormattedString(ALLGEMEIN_GRENZE, "Fehlercode=%04X, Detailcode=%d", e, d);
}

void HPDF_STDCALL HaruError_handler(HPDF_STATUS errorCode, HPDF_STATUS detailCode, void* /*userData*/) {
    throw HaruException(HaruError_getReason(errorCode, detailCode), __FILE__, __LINE__,
                        static_cast<int32_t>(errorCode), static_cast<int32_t>(detailCode));
}
