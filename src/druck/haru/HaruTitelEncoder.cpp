/*
 * Supplies a hand-filled encoder record through which the PDF library turns title bytes into
 * Unicode letters. The one record is shared by all callers and calls back into the letter table
 * here.
 */
#include "druck/haru/HaruTitelEncoder.h"

#include <cstring>

namespace {

HPDF_UNICODE zuUnicode(HPDF_Encoder, HPDF_UINT16 code) {
    // Codes above one byte pass unchanged; the cast alone would cut 0x1A4 to 0xA4 and turn it into
    // a euro sign.
    return code > 0xFF ? code : HaruTitelEncoder::unicode(static_cast<unsigned char>(code));
}

HPDF_Encoder_Rec erzeuge() {
    HPDF_Encoder_Rec encoder;
    // Leaves the callbacks not set below null.
    std::memset(&encoder, 0, sizeof(encoder));
    encoder.sig_bytes = HPDF_ENCODER_SIG_BYTES;
    std::strncpy(encoder.name, "ISO8859-15-Titel", HPDF_LIMIT_MAX_NAME_LEN);
    encoder.type = HPDF_ENCODER_TYPE_SINGLE_BYTE;
    encoder.to_unicode_fn = zuUnicode;
    return encoder;
}

} // namespace

HPDF_Encoder HaruTitelEncoder::get() {
    // Built once, on the first call; its address then stays the same.
    static HPDF_Encoder_Rec encoder = erzeuge();
    return &encoder;
}

HPDF_UNICODE HaruTitelEncoder::unicode(unsigned char zeichen) {
    switch (zeichen) {
    case 0xA4:
        return 0x20AC; // euro sign
    case 0xA6:
        return 0x0160; // S caron
    case 0xA8:
        return 0x0161; // s caron
    case 0xB4:
        return 0x017D; // Z caron
    case 0xB8:
        return 0x017E; // z caron
    case 0xBC:
        return 0x0152; // OE
    case 0xBD:
        return 0x0153; // oe
    case 0xBE:
        return 0x0178; // Y diaeresis
    default:
        return zeichen;
    }
}
