#include "druck/DruckPosition.h"

#include <cfloat>
#include <cmath>
#include <limits>

bool DruckPosition::parse(const char* text) {
    Lesung lesung = ZAHL;
    return parse(text, lesung);
}

bool DruckPosition::parse(const char* text, Lesung& lesung) {
    lesung = KEINE_ZIFFER;
    if (text == nullptr) {
        return false;
    }
    m_wert = 0.0;
    const char* p = text;
    bool negativ = false;
    while (*p == ' ' || *p == '+' || *p == '-') {
        if (*p == '-') {
            negativ = true;
        }
        ++p;
    }
    double wert = 0.0;
    bool ziffer = false;
    while (*p >= '0' && *p <= '9') {
        wert = wert * 10.0 + (*p - '0');
        ziffer = true;
        ++p;
    }
    if (ziffer && (*p == '.' || *p == ',')) {
        ++p;
        double faktor = 0.1;
        while (*p >= '0' && *p <= '9') {
            wert += (*p - '0') * faktor;
            faktor *= 0.1;
            ++p;
        }
    }
    if (!std::isfinite(wert)) {
        lesung = ZU_VIELE_ZIFFERN;
        return false; // more digits than a double holds: the value stays 0
    }
    m_wert = negativ ? -wert : wert;
    lesung = !ziffer ? KEINE_ZIFFER
             : (*p == 'e' || *p == 'E') && (p[1] == '+' || p[1] == '-' || (p[1] >= '0' && p[1] <= '9')) ? EXPONENT
                                                                                                     : ZAHL;
    switch (*p) {
    case '\0':
        return true;
    case 'M':
    case 'm':
        m_einheit = MM;
        return true;
    case 'C':
    case 'c':
        m_einheit = CM;
        return true;
    case 'P':
    case 'p':
        m_einheit = PT;
        return true;
    case '%':
        m_einheit = PROZENT;
        return true;
    default:
        return false;
    }
}

double DruckPosition::get(double referenz, PosEinheit einheit) const {
    const int32_t von = m_einheit;
    const int32_t nach = einheit;
    if (von == nach || von < MM || von > PROZENT || nach < MM || nach > PROZENT) {
        return m_wert;
    }
    const double v = m_wert;
    if (von == PROZENT) {
        return referenz * v / 100.0;
    }
    if (nach == PROZENT) {
        return v * 100.0 / referenz;
    }
    switch (von) {
    case MM:
        return nach == CM ? v / 10.0 : v * 72.0 / 25.4;
    case CM:
        return nach == MM ? v * 10.0 : v * 72.0 / 2.54;
    default: // PT
        return nach == MM ? v * 25.4 / 72.0 : v * 2.54 / 72.0;
    }
}

float DruckPosition::alsFloat(double wert) {
    if (wert > FLT_MAX) {
        return std::numeric_limits<float>::infinity();
    }
    if (wert < -FLT_MAX) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(wert);
}
