#include "druck/DruckPosInfoSeite.h"

#include <cstdint>

namespace {

const int64_t GROESSTE_SEITE = INT32_MAX;

// Appends a digit, saturating at the largest page number.
int64_t ziffernAnhaengen(int64_t zahl, char ziffer) {
    const int64_t neu = zahl * 10 + (ziffer - '0');
    return neu > GROESSTE_SEITE ? GROESSTE_SEITE : neu;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool DruckPosInfoSeite::parse(const char* text) {
    ersteSeite = 0;
    letzteSeite = 0;
    if (text == nullptr) {
        return false;
    }
    const char* p = text;
    while (*p == ' ') {
        ++p;
    }
    bool bereich = false;
    int64_t zahl = 0;
    bool ersterTeil = true;
    while (ersterTeil && *p != '\0') {
        const char c = *p;
        if (istZiffer(c)) {
            zahl = ziffernAnhaengen(zahl, c);
            ersteSeite = static_cast<int32_t>(zahl);
        } else if (c == 'v' || c == 'V') {
            ersteSeite = -2;
            zahl = 0;
        } else if (c == 'l' || c == 'L') {
            ersteSeite = -1;
            zahl = 0;
        } else if (c == '*') {
            ersteSeite = 0;
            zahl = 0;
        } else if (c == 'a' || c == 'A') {
            ersteSeite = 1;
            break; // the letter is read again as the last page
        } else if (c == '-') {
            bereich = true;
            ersterTeil = false;
        }
        ++p;
    }
    while (*p == ' ' || *p == '-') {
        ++p;
    }
    zahl = 0;
    for (; *p != '\0'; ++p) {
        const char c = *p;
        if (istZiffer(c)) {
            zahl = ziffernAnhaengen(zahl, c);
            letzteSeite = static_cast<int32_t>(zahl);
        } else if (c == 'v' || c == 'V') {
            letzteSeite = -2;
            break;
        } else if (c == 'l' || c == 'L' || c == 'a' || c == 'A' || c == '*') {
            letzteSeite = -1;
            break;
        } else if (c == '-') {
            break;
        }
    }
    if (ersteSeite == 0 || (ersteSeite < 0 && ersteSeite != -1 && ersteSeite != -2)) {
        ersteSeite = 1;
    }
    if (letzteSeite == 0) {
        letzteSeite = bereich ? -1 : ersteSeite;
    }
    return false;
}
