#include "druck/DruckPosInfo.h"

DruckPosInfo::DruckPosInfo(const DruckPosInfoSeite& seitenBereich, DruckModus druckModus, const DruckPosition& posX,
                           const DruckPosition& posY)
    : modus(druckModus), seiten(seitenBereich), x(posX), y(posY) {}

DruckPosInfo::DruckPosInfo(const DruckPosZwangsbedingung& bedingung, const DruckPosition& posX)
    : modus(FLIESSEND), x(posX), zwang(bedingung) {}

DruckPosInfo::DruckPosInfo(bool zusammenMitNaechstem) : modus(FLIESSEND), zwang(0, zusammenMitNaechstem, false) {}

DruckPosInfo::DruckPosInfo(const DruckPosInfo& other)
    : BaseObject(), modus(other.modus), seiten(other.seiten), x(other.x), y(other.y), breite(other.breite),
      hoehe(other.hoehe), zwang(other.zwang) {}

DruckPosInfo& DruckPosInfo::operator=(const DruckPosInfo& other) {
    modus = other.modus;
    seiten = other.seiten;
    x = other.x;
    y = other.y;
    breite = other.breite;
    hoehe = other.hoehe;
    zwang = other.zwang;
    return *this;
}

DruckPosInfo::~DruckPosInfo() {}
