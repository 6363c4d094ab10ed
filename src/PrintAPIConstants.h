// Exported constants of the print API: the context key of the print mode and
// the file names of the TrueType fonts.
//
// Contract: exported std::string constants, constructed when the library is
// loaded and never changed. Do not read them from static initializers of
// other translation units. Nothing in the component reads the font names.
#pragma once

#include "util/Export.h"

#include <string>

// Int variable of the run's root context holding the print mode (0 to 3).
extern VEMOPRINT_API const std::string VEMOPRINT_CONTEXT_PRINT_MODE; // "vemoprint.framework.mode"

extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_FIXED;                // "cour.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_FIXED_BOLD;           // "courbd.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_FIXED_ITALIC;         // "couri.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_FIXED_BOLDITALIC;     // "courbi.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SANSSERIF;            // "arial.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SANSSERIF_BOLD;       // "arialbd.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SANSSERIF_ITALIC;     // "ariali.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SANSSERIF_BOLDITALIC; // "arialbi.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SERIF;                // "times.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SERIF_BOLD;           // "timesbd.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SERIF_ITALIC;         // "timesi.ttf"
extern VEMOPRINT_API const std::string HARU_WIN32_TRUETYPE_SERIF_BOLDITALIC;     // "timesbi.ttf"
