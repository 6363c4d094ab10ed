// Keyword table of the PDF channel: line styles, colours, comparison words
// and alignments, all in one table from word to code.
//
// Contract: vemoprint_init_output_channel_pdf_utils() fills the table (start-up;
// calling it again writes the same values); vemoprint_finalize_output_channel_pdf_utils()
// only traces, the table stays filled. Lookups are exact and case-sensitive
// and search the whole table, whatever kind of word they are named after:
// found -> code written, true; not found -> value untouched, false. Before the
// init the table is empty. Not thread-safe (filled once at start-up).
#pragma once

#include <string>

void vemoprint_init_output_channel_pdf_utils();
void vemoprint_finalize_output_channel_pdf_utils();

// Comparison words ("GROESSER" 0, "KLEINER" 1, "GLEICH" 2, "UNGLEICH" 3).
bool getVergleichsoperator(const std::string& word, int& value);
