/*
 * Supplies the single definition of the key strings declared extern in the header; that include
 * must stay, because a namespace-scope const gets internal linkage unless an extern declaration is
 * already visible, and users would then fail to link.
 */
#include "output/OutputContextKeys.h"

const std::string PRINT_OUTPUT_VAR_FIELD_ZNR = "feld.znr";
const std::string PRINT_OUTPUT_VAR_FIELD_NAME = "feld.name";
const std::string PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
const std::string PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
const std::string PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
const std::string PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
const std::string PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";
const std::string PRINT_OUTPUT_FIELD_TEXT = "feldtext";
const std::string PRINT_OUTPUT_CONTEXT_NAME_STATIC_ASSIGN = "statischeVariablenzuordnung";
const std::string CONTEXT_KEY_LETZTER_SB = "letzter sachbereich";
const std::string CONTEXT_KEY_FELDMITKZ_NUMMER = "context.feldmitkz.nummer";
