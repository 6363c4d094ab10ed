// Exported font settings of the PDF production.
//
// HARU_USE_TRUETYPE_FONTS (default false): load TrueType files instead of the
// standard fonts; HARU_EMBED_TRUETYPE_FONTS (default true): embed them. The
// host may set both before a request. VEMOPRINT_HARU_FONT_ENCODING is the
// encoding of every font request, "ISO8859-15".
#pragma once

#include "util/Export.h"

#include <string>

extern VEMOPRINT_API bool HARU_USE_TRUETYPE_FONTS;
extern VEMOPRINT_API bool HARU_EMBED_TRUETYPE_FONTS;
extern VEMOPRINT_API const std::string VEMOPRINT_HARU_FONT_ENCODING;
