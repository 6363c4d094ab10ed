/*
 * Combines the tax number, two further ids, the Unterfallart and the period into the identity of a
 * case, with a one-line text form.
 */
#include "vemo/data/SteuerFallId.h"

namespace vemo {
namespace data {

SteuerFallId::SteuerFallId() = default;

SteuerFallId::SteuerFallId(const std::string& steuernummer, const std::string& id1, const std::string& id2,
                           const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum)
    : steuernummer_(steuernummer), id1_(id1), id2_(id2), unterfallart_(unterfallart), zeitraum_(zeitraum) {}

namespace {

// Returns a reference to its argument or to the static "na", so the result must not outlive the
// argument.
const std::string& orNa(const std::string& text) {
    static const std::string na("na");
    return text.empty() ? na : text;
}

} // namespace

std::string SteuerFallId::toString() const {
    std::string text("SteuerFallId: stnr=");
    text += orNa(steuernummer_);
    text += "sid1=";
    text += orNa(id1_);
    text += " sid2= ";
    text += orNa(id2_);
    text += " ua=";
    text += unterfallart_.getText();
    text += " vz=";
    text += zeitraum_.getText();
    return text;
}

// id1_ and id2_ do not take part: two ids that differ only there are equal, although toString
// shows them differently.
bool SteuerFallId::operator==(const SteuerFallId& other) const {
    return steuernummer_ == other.steuernummer_ && unterfallart_ == other.unterfallart_ &&
           zeitraum_ == other.zeitraum_;
}

} // namespace data
} // namespace vemo
