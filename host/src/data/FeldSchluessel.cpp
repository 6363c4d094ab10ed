/*
 * Identifies a field value by Feldkennung, form number, MZI and Untersachbereich, and defines when
 * two such keys count as the same. Unset parts have defaults that the comparison applies on the
 * fly, so keys need not be normalised first.
 */
#include "vemo/data/FeldSchluessel.h"

#include "vemo/util/StringUtils.h"

namespace vemo {
namespace data {

FeldSchluessel::FeldSchluessel() : lfdNrVordruck_(0), mzi_(0), untersachbereich_(0) {}

FeldSchluessel::FeldSchluessel(const std::string& feldkennung, unsigned lfdNrVordruck, int mzi,
                               unsigned untersachbereich)
    : feldkennung_(feldkennung), lfdNrVordruck_(lfdNrVordruck), mzi_(mzi), untersachbereich_(untersachbereich) {}

bool FeldSchluessel::hatUntersachbereich() const {
    return untersachbereich_ != 0 && untersachbereich_ != KEIN_UNTERSACHBEREICH;
}

// Turns 0 into 1 for the form number and MZI, and KEIN_UNTERSACHBEREICH into 0.
FeldSchluessel FeldSchluessel::normalisiert() const {
    return FeldSchluessel(feldkennung_, lfdNrVordruck_ == 0 ? 1 : lfdNrVordruck_, mzi_ == 0 ? 1 : mzi_,
                          hatUntersachbereich() ? untersachbereich_ : 0);
}

bool FeldSchluessel::istGleich(const FeldSchluessel& other) const {
    return !(*this < other) && !(other < *this);
}

// Must use the same defaults as normalisiert, since istGleich rests on this order: ("A", 0, 0,
// KEIN_UNTERSACHBEREICH) and ("A", 1, 1, 0) are equal.
bool FeldSchluessel::operator<(const FeldSchluessel& other) const {
    int c = feldkennung_.compare(other.feldkennung_);
    if (c != 0)
        return c < 0;
    unsigned lfdA = lfdNrVordruck_ == 0 ? 1 : lfdNrVordruck_;
    unsigned lfdB = other.lfdNrVordruck_ == 0 ? 1 : other.lfdNrVordruck_;
    if (lfdA != lfdB)
        return lfdA < lfdB;
    int mziA = mzi_ == 0 ? 1 : mzi_;
    int mziB = other.mzi_ == 0 ? 1 : other.mzi_;
    if (mziA != mziB)
        return mziA < mziB;
    unsigned usbA = hatUntersachbereich() ? untersachbereich_ : 0;
    unsigned usbB = other.hatUntersachbereich() ? other.untersachbereich_ : 0;
    return usbA < usbB;
}

// Form number and MZI appear as stored, so two equal keys can print differently, one with 0 and
// one with 1.
std::string FeldSchluessel::toString() const {
    std::string text("FK=");
    text += feldkennung_;
    text += ", LfdNrV=" + util::unsigned2String(lfdNrVordruck_);
    text += ", MZI=" + util::int2String(mzi_);
    text += ", USB=" + util::unsigned2String(hatUntersachbereich() ? untersachbereich_ : 0);
    return text;
}

} // namespace data
} // namespace vemo
