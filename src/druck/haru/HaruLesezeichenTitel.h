// Bookmark titles within the PDF library's string limit, in the letters the
// page prints.
//
// Contract: HaruLesezeichenTitel_gekuerzt answers the title unchanged when
// the library takes it, else its longest prefix the library takes
// (ISO-8859-15: one byte a character) after one error line naming the
// bookmark by name and giving the title's length, never the title.
// HaruLesezeichenTitel_eintrag creates an outline entry (the library's
// document owns it) under eltern, null for the outline's top, with a title
// that gekuerzt answered and that holds no NUL: a title holding a byte that
// PDFDocEncoding reads otherwise than ISO-8859-15 (the euro sign and the
// caron and ligature letters, the no-break space, the soft hyphen) is
// written as UTF-16BE less its soft hyphens; any other keeps its bytes.
#pragma once

#include <hpdf.h>

#include <cstddef>
#include <string>

// The longest title the PDF library takes, in bytes.
const size_t HARU_MAX_LESEZEICHEN_TITEL = 65535;

std::string HaruLesezeichenTitel_gekuerzt(const std::string& titel, const std::string& name);

HPDF_Outline HaruLesezeichenTitel_eintrag(HPDF_Doc hpdf, HPDF_Outline eltern, const std::string& titel);
