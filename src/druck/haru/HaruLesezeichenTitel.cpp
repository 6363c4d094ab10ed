/*
 * Cuts a bookmark title to the library's limit and creates its outline entry in one of two
 * encodings. Callers cut first, as the creating function does not check the length. A single byte
 * that PDFDocEncoding reads differently sends the whole title through HaruTitelEncoder.
 */
#include "druck/haru/HaruLesezeichenTitel.h"

#include "druck/haru/HaruTitelEncoder.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <hpdf_consts.h>

#include <algorithm>

// A library built with another limit stops the build here instead of titles being cut at the wrong
// length.
static_assert(HARU_MAX_LESEZEICHEN_TITEL == HPDF_LIMIT_MAX_STRING_LEN, "the library's string limit");

namespace {

// The bytes PDFDocEncoding reads otherwise than ISO-8859-15.
bool liestPdfDocAnders(char zeichen) {
    switch (static_cast<unsigned char>(zeichen)) {
    case 0xA0: // no-break space (PDFDocEncoding: euro sign)
    case 0xAD: // soft hyphen (undefined)
    case 0xA4:
    case 0xA6:
    case 0xA8:
    case 0xB4:
    case 0xB8:
    case 0xBC:
    case 0xBD:
    case 0xBE:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string HaruLesezeichenTitel_gekuerzt(const std::string& titel, const std::string& name) {
    // A title of exactly 65535 bytes passes unchanged; one of 65536 loses its last byte.
    if (titel.size() <= HARU_MAX_LESEZEICHEN_TITEL) {
        return titel;
    }
    VEMOPRINT_LOG_ERROR(name.size() + 160, "Lesezeichen >%s< %s ist zu lang - auf %u Zeichen gekuerzt", name.c_str(),
                        PrintUtil_valueLengthText(titel).c_str(), static_cast<unsigned>(HARU_MAX_LESEZEICHEN_TITEL));
    return titel.substr(0, HARU_MAX_LESEZEICHEN_TITEL);
}

HPDF_Outline HaruLesezeichenTitel_eintrag(HPDF_Doc hpdf, HPDF_Outline eltern, const std::string& titel) {
    if (std::none_of(titel.begin(), titel.end(), liestPdfDocAnders)) {
        return HPDF_CreateOutline(hpdf, eltern, titel.c_str(), nullptr);
    }
    // UTF-16BE through the encoder, the soft hyphens left out.
    return HPDF_CreateOutline(hpdf, eltern, LiteralText::withoutSoftHyphens(titel).c_str(), HaruTitelEncoder::get());
}
