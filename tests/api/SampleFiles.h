// Test helper: the example's sample case file and its income-tax page
// description, read as bytes (ISO-8859-15).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace sample {

inline std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

// The page description beside the sample case (VEMO_SAMPLE_CASE).
inline std::string seitenbeschreibung() {
    const std::string fall = VEMO_SAMPLE_CASE;
    return lies(fall.substr(0, fall.rfind('/')) + "/seitenbeschreibungen/2023_3.xml");
}

} // namespace sample
