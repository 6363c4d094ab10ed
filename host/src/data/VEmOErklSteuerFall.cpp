/*
 * Sets up a case of type STEUERTYP_ERKLAERUNG and hands out its additional texts as copies, which
 * stay valid independently of the case.
 */
#include "vemo/data/VEmOErklSteuerFall.h"

namespace vemo {
namespace data {

VEmOErklSteuerFall::VEmOErklSteuerFall() { setSteuerTyp(STEUERTYP_ERKLAERUNG); }

VEmOErklSteuerFall::~VEmOErklSteuerFall() = default;

std::string VEmOErklSteuerFall::getIdentifikatorArt() const { return identifikatorArt_; }
std::string VEmOErklSteuerFall::getTelenummer() const { return telenummer_; }
std::string VEmOErklSteuerFall::getJaNeinText() const { return jaNeinText_; }

} // namespace data
} // namespace vemo
