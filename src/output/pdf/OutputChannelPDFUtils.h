// Keyword table of the PDF channel: line styles, colours, comparison words
// and alignments, all in one table from word to code.
//
// Contract: vemoprint_init_output_channel_pdf_utils() fills the table (start-up;
// calling it again writes the same values); vemoprint_finalize_output_channel_pdf_utils()
// only traces, the table stays filled. Lookups are exact and case-sensitive
// and search the whole table, whatever kind of word they are named after:
// found -> code written, true; not found -> value untouched, false. Before the
// init the table is empty. Not thread-safe (filled once at start-up).
//
// parseRahmen reads a frame specification: one thickness for all four edges
// or four (top;right;bottom;left) in millimetres (a width with more digits
// than a double holds is infinite); it always resets its outputs first. getContextVariableAsString answers a string, int or
// unsigned context variable as text (false when missing or no context); text
// from the tax case comes guarded (LiteralText) for printing.
#pragma once

#include "druck/DruckAttribute.h"
#include "druck/DruckFarbe.h"
#include "druck/DruckLinie.h"

#include <cstdint>
#include <string>

class DruckPosition;
class OutputContext;

void vemoprint_init_output_channel_pdf_utils();
void vemoprint_finalize_output_channel_pdf_utils();

// Comparison words ("GROESSER" 0, "KLEINER" 1, "GLEICH" 2, "UNGLEICH" 3).
bool getVergleichsoperator(const std::string& word, int& value);

// Line styles ("DURCHGEZOGEN" 0, "GESTRICHELT" 1, "GEPUNKTET" 2).
bool getLinienArt(const std::string& word, int& value);
// Alignments ("LINKS" 0 .. "RECHTSUNTEN" 10).
bool getAusrichtung(const std::string& word, int& value);
// Colours ("SCHWARZ" 0, "ROT" 1, "GRUEN" 2, "GRAU" 3 .. "GRAU95" 6).
bool getFarbe(const std::string& word, int& value);

// Frame kind (edge bits top 0x22, right 0x28, bottom 0x21, left 0x24) and the
// largest edge thickness in millimetres; false for a frame value it refuses.
bool parseRahmen(const std::string& spezifikation, int& rahmenArt, DruckPosition& dicke);

// The thickest stroke (frame or line) a page description may ask for.
const double OUTPUTCHANNELPDF_MAX_STRICHDICKE_MM = 10.0;
// The A4 page height: the largest length a percentage of the page description can refer to.
const double OUTPUTCHANNELPDF_SEITE_HOEHE_MM = 297.0;
// A frame or line thickness of at most that many millimetres (a percentage
// taken of the page height).
bool OutputChannelPDFUtils_isStrichdicke(const DruckPosition& dicke);

bool getContextVariableAsString(OutputContext* context, const std::string& name, std::string& value);

// The lookups the placeables use: the word must be in the table and its code
// valid for the kind (the table is shared, so "RECHTSUNTEN" is found as a
// colour with a code no colour has); otherwise false and out unchanged.
bool OutputChannelPDFUtils_getFarbe(const std::string& word, DruckFarbe::Farbe& out);
bool OutputChannelPDFUtils_getLinienArt(const std::string& word, DruckLinie::LinienArt& out);
bool OutputChannelPDFUtils_getAusrichtung(const std::string& word, DruckAttribute::Ausrichtung& out);

// A font size of 1 to 600 points as float; any other with an error line
// naming the variable, and the standard size 8.
float OutputChannelPDFUtils_getFontGroesse(int32_t fontGroesse, const std::string& inhalt);
