// One printed line of an income-tax form: line number, label, a value on a
// dotted writing line and up to three framed code cells ("99", code1, code2
// with its closing text). No tag creates it.
//
// Contract: the constructor builds every child; 2 mm of space before and
// after the line. The dotted lines hang at the row's bottom (y "100%").
#pragma once

#include "druck/DruckZeile.h"

#include <string>

class DruckESt7 : public DruckZeile {
public:
    DruckESt7(const DruckPosInfo& placement, const std::string& zeilenNummer, const std::string& bezeichnung,
              const std::string& wert, bool mitCode99, const std::string& code1, const std::string& code2,
              const std::string& abschlussText);
    ~DruckESt7() override;

    const std::string& getZeilenNummer() const { return m_zeilenNummer; }
    const std::string& getBezeichnung() const { return m_bezeichnung; }
    const std::string& getWert() const { return m_wert; }
    bool isMitCode99() const { return m_mitCode99; }
    const std::string& getCode1() const { return m_code1; }
    const std::string& getCode2() const { return m_code2; }
    const std::string& getAbschlussText() const { return m_abschlussText; }

private:
    std::string m_zeilenNummer;
    std::string m_bezeichnung;
    std::string m_wert;
    bool m_mitCode99;
    std::string m_code1;
    std::string m_code2;
    std::string m_abschlussText;
};
