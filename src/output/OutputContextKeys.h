// Names of the context variables that the field attendants write for every
// printed field and that page descriptions refer to. Set when the library is
// loaded; do not read them from other static initialisers.
#pragma once

#include "util/Export.h"

#include <string>

extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_ZNR;           // "feld.znr"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_NAME;          // "feld.name"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_VALUE;         // "feld.wert"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_SBKEY;         // "feld.sbkey"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_SB;            // "feld.sb"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_KZ;            // "feld.kz"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_VAR_FIELD_KZVALUE;       // "feld.kzwert"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_FIELD_TEXT;              // "feldtext"
extern VEMOPRINT_API const std::string PRINT_OUTPUT_CONTEXT_NAME_STATIC_ASSIGN; // "statischeVariablenzuordnung"
extern VEMOPRINT_API const std::string CONTEXT_KEY_LETZTER_SB;               // "letzter sachbereich"
extern VEMOPRINT_API const std::string CONTEXT_KEY_FELDMITKZ_NUMMER;         // "context.feldmitkz.nummer"
