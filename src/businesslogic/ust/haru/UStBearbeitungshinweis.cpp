#include "businesslogic/ust/haru/UStBearbeitungshinweis.h"

UStBearbeitungshinweis::UStBearbeitungshinweis(const DruckPosInfo& posInfo, const std::string& titel,
                                               const std::string& textzeile1, const std::string& textzeile2,
                                               const std::string& vermerk, int breiteVermerk, int boxBreite,
                                               int versatzX, int versatzY, int textGroesse, int titelGroesse,
                                               float linienDicke)
    : DruckBoxZeile(posInfo, versatzX, versatzY, 3), m_boxBreite(boxBreite), m_textGroesse(textGroesse),
      m_titelGroesse(titelGroesse), m_linienDicke(linienDicke) {
    doit(titel, textzeile1, textzeile2, vermerk, breiteVermerk);
}

UStBearbeitungshinweis::~UStBearbeitungshinweis() {}

void UStBearbeitungshinweis::doit(const std::string& titel, const std::string& textzeile1,
                                  const std::string& textzeile2, const std::string& vermerk, int breiteVermerk) {
    const int w = m_boxBreite;
    rechteck(0, 0, w, 40, m_linienDicke);
    rechteck(0, 20, w, 20, m_linienDicke);
    rechteck(w - breiteVermerk, 20, breiteVermerk, 20, m_linienDicke);
    write(2, 1, titel, w - 4, m_titelGroesse);
    write(2, 8, textzeile1, w - 4, m_textGroesse);
    write(2, 14, textzeile2, w - 4, m_textGroesse);
    write(w - breiteVermerk + 2, 21, vermerk, breiteVermerk - 4, m_textGroesse);
}
