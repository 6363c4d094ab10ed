/*
 * Defines the exported context key and font file names. The header must be included here: a const
 * object at namespace scope has internal linkage by default, and only the header's extern
 * declarations make these definitions visible to the linker from other translation units.
 */
#include "PrintAPIConstants.h"

const std::string VEMOPRINT_CONTEXT_PRINT_MODE = "vemoprint.framework.mode";

const std::string HARU_WIN32_TRUETYPE_FIXED = "cour.ttf";
const std::string HARU_WIN32_TRUETYPE_FIXED_BOLD = "courbd.ttf";
const std::string HARU_WIN32_TRUETYPE_FIXED_ITALIC = "couri.ttf";
const std::string HARU_WIN32_TRUETYPE_FIXED_BOLDITALIC = "courbi.ttf";
const std::string HARU_WIN32_TRUETYPE_SANSSERIF = "arial.ttf";
const std::string HARU_WIN32_TRUETYPE_SANSSERIF_BOLD = "arialbd.ttf";
const std::string HARU_WIN32_TRUETYPE_SANSSERIF_ITALIC = "ariali.ttf";
const std::string HARU_WIN32_TRUETYPE_SANSSERIF_BOLDITALIC = "arialbi.ttf";
const std::string HARU_WIN32_TRUETYPE_SERIF = "times.ttf";
const std::string HARU_WIN32_TRUETYPE_SERIF_BOLD = "timesbd.ttf";
const std::string HARU_WIN32_TRUETYPE_SERIF_ITALIC = "timesi.ttf";
const std::string HARU_WIN32_TRUETYPE_SERIF_BOLDITALIC = "timesbi.ttf";
