/*
 * Defines the switches and the encoding that HaruFile reads.
 */
#include "druck/haru/HaruFontSettings.h"

bool HARU_USE_TRUETYPE_FONTS = false;
bool HARU_EMBED_TRUETYPE_FONTS = true;
const std::string VEMOPRINT_HARU_FONT_ENCODING = "ISO8859-15";
