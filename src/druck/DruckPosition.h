// A length with its unit: millimetres, centimetres, points or percent of a
// reference length.
//
// Contract: a default position is 0 millimetres. parse reads a text (number,
// optional unit letter) independently of the process locale; a wrong unit
// letter or a malformed number answers false and keeps what was read so far;
// digits beyond the double range answer false with the value 0. The
// overload with a Lesung also tells a text without digit, with digits
// beyond the double range or with an exponent (1e5) from a number.
// get converts into a target unit; percentages refer to the reference, given
// in the other unit of the conversion; getFloat answers an infinite value
// where the float range ends. Copied by value.
#pragma once

#include <cstdint>

class DruckPosition {
public:
    enum PosEinheit : int32_t { MM = 0, CM = 1, PT = 2, PROZENT = 3 };
    // How parse read a text.
    enum Lesung : int32_t { ZAHL = 0, KEINE_ZIFFER = 1, ZU_VIELE_ZIFFERN = 2, EXPONENT = 3 };

    DruckPosition() : m_wert(0.0), m_einheit(MM) {}
    DruckPosition(double wert, PosEinheit einheit) : m_wert(wert), m_einheit(einheit) {}
    virtual ~DruckPosition() {}

    // Sets the value (and, with a unit letter, the unit) from text.
    bool parse(const char* text);
    bool parse(const char* text, Lesung& lesung);
    // The value in the target unit; reference = 100 percent.
    double get(double referenz, PosEinheit einheit) const;
    // get as a float; values beyond the float range become infinite.
    float getFloat(double referenz, PosEinheit einheit) const { return alsFloat(get(referenz, einheit)); }
    // A double as a float, infinite beyond the float range (never undefined).
    static float alsFloat(double wert);

    double getWert() const { return m_wert; }
    PosEinheit getEinheit() const { return m_einheit; }
    void setWert(double wert) { m_wert = wert; }
    void setEinheit(PosEinheit einheit) { m_einheit = einheit; }
    bool isProzent() const { return m_einheit == PROZENT; }

private:
    double m_wert;
    PosEinheit m_einheit;
};
