/*
 * Sets up a case of type STEUERTYP_ANMELDUNG, whose Anmeldetyp starts as KEIN_ANMELDETYP.
 */
#include "vemo/data/VEmOAnmeldeSteuerFall.h"

namespace vemo {
namespace data {

VEmOAnmeldeSteuerFall::VEmOAnmeldeSteuerFall() : anmeldeTyp_(KEIN_ANMELDETYP) {
    setSteuerTyp(STEUERTYP_ANMELDUNG);
}

VEmOAnmeldeSteuerFall::~VEmOAnmeldeSteuerFall() = default;

int VEmOAnmeldeSteuerFall::getAnmeldeTyp() const { return anmeldeTyp_; }

} // namespace data
} // namespace vemo
