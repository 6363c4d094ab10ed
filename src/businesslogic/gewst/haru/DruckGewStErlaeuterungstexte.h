// The explanation-text table of the trade-tax printouts, 172 x 24 mm: the
// table of the shared one with its heading from the page description, and a
// second block ("Angaben") with its own heading, a supplement line and the
// code cells "99" and "37".
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <string>

class DruckGewStErlaeuterungstexte : public DruckBoxZeile {
public:
    DruckGewStErlaeuterungstexte(const DruckPosInfo& posInfo, const std::string& ueberschriftErlaeuterungstexte,
                                 const std::string& ueberschriftAngaben, const std::string& ergaenzungAngaben);
    ~DruckGewStErlaeuterungstexte() override;

    // Draws the table with every x shifted by x.
    void doit(int x);

private:
    std::string m_ueberschriftErlaeuterungstexte;
    std::string m_ueberschriftAngaben;
    std::string m_ergaenzungAngaben;
};
