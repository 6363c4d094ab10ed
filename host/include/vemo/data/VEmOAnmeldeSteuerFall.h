// Advance-return case (stand-in): a tax case with a registration type,
// 56, 57, 58, 64, or KEIN_ANMELDETYP (-1, the default). Any other int is
// kept as given. Its tax type is STEUERTYP_ANMELDUNG.
#pragma once

#include "vemo/data/VEmOSteuerFallBase.h"

namespace vemo {
namespace data {

class VEMOHOST_API VEmOAnmeldeSteuerFall : public VEmOSteuerFallBase {
public:
    static constexpr int KEIN_ANMELDETYP = -1;

    VEmOAnmeldeSteuerFall();
    ~VEmOAnmeldeSteuerFall() override;

    virtual int getAnmeldeTyp() const;
    void setAnmeldeTyp(int value) { anmeldeTyp_ = value; }

private:
    int anmeldeTyp_;
};

} // namespace data
} // namespace vemo
