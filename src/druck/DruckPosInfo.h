// Placement of a print element: mode, page range, x and y, width and height
// (0: not set, the offered size is used) and the pagination constraint.
//
// Contract: a first page other than 0 makes the element page-bound; the mode
// then gives its coordinate system (0 page, 1 page and reserve, 2 content
// area and reserve); flowing elements carry mode 3. The fields are public:
// builders set width and height after construction. Copied by value.
#pragma once

#include "druck/DruckPosInfoSeite.h"
#include "druck/DruckPosZwangsbedingung.h"
#include "druck/DruckPosition.h"
#include "util/BaseObject.h"

#include <cstdint>

class DruckPosInfo : public BaseObject {
public:
    enum DruckModus : int32_t {
        SEITE = 0,             // page-bound, measured from the page corner
        SEITE_RESERVIERT = 1,  // as SEITE, the covered area leaves the flow area
        INHALT_RESERVIERT = 2, // measured from the content area, reserves too
        FLIESSEND = 3          // the mode of flowing elements
    };

    DruckPosInfo(const DruckPosInfoSeite& seiten, DruckModus modus, const DruckPosition& x, const DruckPosition& y);
    DruckPosInfo(const DruckPosZwangsbedingung& zwang, const DruckPosition& x);
    explicit DruckPosInfo(bool zusammenMitNaechstem);
    DruckPosInfo(const DruckPosInfo& other);
    DruckPosInfo& operator=(const DruckPosInfo& other);
    ~DruckPosInfo() override;

    bool isSeitengebunden() const { return seiten.ersteSeite != 0; }

    DruckModus modus;
    DruckPosInfoSeite seiten;
    DruckPosition x;
    DruckPosition y;
    DruckPosition breite;
    DruckPosition hoehe;
    DruckPosZwangsbedingung zwang;
};
