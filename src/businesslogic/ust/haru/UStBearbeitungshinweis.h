// The processing note of the VAT printouts: a frame "boxBreite" wide and
// 40 mm high split into halves, the title and two text lines in the upper
// half, and the remark box "breiteVermerk" wide at the right end of the
// lower half with the remark text.
#pragma once

#include "businesslogic/shared/haru/DruckBoxZeile.h"

#include <string>

class UStBearbeitungshinweis : public DruckBoxZeile {
public:
    // versatzX/Y: added to every element's position; textGroesse: the text
    // lines and the remark, titelGroesse: the title (points).
    UStBearbeitungshinweis(const DruckPosInfo& posInfo, const std::string& titel, const std::string& textzeile1,
                           const std::string& textzeile2, const std::string& vermerk, int breiteVermerk,
                           int boxBreite, int versatzX, int versatzY, int textGroesse, int titelGroesse,
                           float linienDicke);
    ~UStBearbeitungshinweis() override;

    int getBoxBreite() const { return m_boxBreite; }
    int getTextGroesse() const { return m_textGroesse; }
    int getTitelGroesse() const { return m_titelGroesse; }
    float getLinienDicke() const { return m_linienDicke; }

    void doit(const std::string& titel, const std::string& textzeile1, const std::string& textzeile2,
              const std::string& vermerk, int breiteVermerk);

private:
    int m_boxBreite;
    int m_textGroesse;
    int m_titelGroesse;
    float m_linienDicke;
};
