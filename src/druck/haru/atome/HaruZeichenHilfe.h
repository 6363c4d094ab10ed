// Small drawing helpers shared by the atoms and the pagination.
//
// HaruZeichenHilfe_setzeLinienArt: the dash of a line style (solid: none).
// HaruZeichenHilfe_sichern: saves the graphics state and answers true, or,
// when the library's nesting limit is reached, logs an error line and answers
// false (the caller then leaves that element out). Restore with
// HPDF_Page_GRestore after a true answer.
#pragma once

#include "druck/DruckLinie.h"

#include <hpdf.h>

void HaruZeichenHilfe_setzeLinienArt(HPDF_Page seite, DruckLinie::LinienArt art);
bool HaruZeichenHilfe_sichern(HPDF_Page seite);
