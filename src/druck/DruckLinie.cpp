#include "druck/DruckLinie.h"

DruckLinie::DruckLinie(const DruckPosInfo& posInfo, const DruckPosition& laenge, const DruckPosition& dicke,
                       LinienArt linienArt, float winkel)
    : DruckAtom(posInfo), m_laenge(laenge), m_dicke(dicke), m_linienArt(linienArt), m_winkel(winkel) {}

DruckLinie::~DruckLinie() {}
