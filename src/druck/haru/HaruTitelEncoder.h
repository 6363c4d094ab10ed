// An encoder for the PDF library's outline titles of ISO-8859-15 bytes: a
// title created with it is written as UTF-16BE with its byte-order mark, each
// byte as the letter ISO-8859-15 gives it (the euro sign at 0xA4, the caron
// and ligature letters at 0xA6, 0xA8, 0xB4, 0xB8, 0xBC to 0xBE, Latin-1 else).
// The library's own "ISO8859-15" encoder writes tab, line feed, carriage
// return and 0x80 to 0x9F as U+0000.
//
// Contract: get answers the one encoder of the process; it lives to the end
// of the process (the library writes the titles only when the document is
// saved) and nobody frees it.
#pragma once

#include <hpdf.h>
#include <hpdf_encoder.h>

class HaruTitelEncoder {
public:
    static HPDF_Encoder get();
    // The letter of an ISO-8859-15 byte.
    static HPDF_UNICODE unicode(unsigned char zeichen);
};
