// Small drawing helpers shared by the atoms and the pagination.
//
// HaruZeichenHilfe_setzeLinienArt: the dash of a line style (solid: none).
// HaruZeichenHilfe_sichern: saves the graphics state and answers true, or,
// when the library's nesting limit is reached, logs an error line and answers
// false (the caller then leaves that element out). Restore with
// HPDF_Page_GRestore after a true answer.
// HaruZeichenHilfe_endlich: true when every value is finite; otherwise logs
// an error line naming what was to be drawn and answers false (the caller
// leaves the element out: the library writes no sound number for the others).
// HaruZeichenHilfe_mass: a measure handed to containers and pagination, 0
// when not finite (the drawing reports it).
// HaruZeichenHilfe_winkel: an angle in degrees reduced modulo 360.
// HaruZeichenHilfe_links: the left edge of an element placed by its x in an
// area that begins at links and is breite wide (a percentage of breite); the
// one place that computes an element's x on its page or in its container.
#pragma once

#include "druck/DruckLinie.h"

#include <hpdf.h>

#include <initializer_list>

class DruckElement;

void HaruZeichenHilfe_setzeLinienArt(HPDF_Page seite, DruckLinie::LinienArt art);
bool HaruZeichenHilfe_sichern(HPDF_Page seite);
bool HaruZeichenHilfe_endlich(const char* was, std::initializer_list<float> werte);
float HaruZeichenHilfe_mass(float wert);
float HaruZeichenHilfe_winkel(float grad);
float HaruZeichenHilfe_links(const DruckElement& element, float links, float breite);
