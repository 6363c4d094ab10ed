#include "druck/DruckRechteck.h"

DruckRechteck::DruckRechteck(const DruckPosInfo& posInfo, const DruckPosition& breite, const DruckPosition& hoehe)
    : DruckAtom(posInfo), m_breite(breite), m_hoehe(hoehe) {}

DruckRechteck::~DruckRechteck() {}
