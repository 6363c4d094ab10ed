// Bookmark titles within the PDF library's string limit.
//
// Contract: HaruLesezeichenTitel_gekuerzt answers the title unchanged when
// the library takes it, else its longest prefix the library takes
// (ISO-8859-15: one byte a character) after one error line naming the
// bookmark by name and giving the title's length, never the title.
#pragma once

#include <cstddef>
#include <string>

// The longest title the PDF library takes, in bytes.
const size_t HARU_MAX_LESEZEICHEN_TITEL = 65535;

std::string HaruLesezeichenTitel_gekuerzt(const std::string& titel, const std::string& name);
