// Key of a field value (value type): Feldkennung (field id), LfdNrVordruck
// (running number of the form copy), Mzi (multiple-entry index) and
// Untersachbereich (sub-area; 0 and KEIN_UNTERSACHBEREICH both mean none).
//
// The parts are kept as given. istGleich and operator< compare the
// normalised key: LfdNrVordruck 0 counts as 1, Mzi 0 as 1, and
// KEIN_UNTERSACHBEREICH as 0. toString gives
// "FK=<id>, LfdNrV=<n>, MZI=<m>, USB=<u>" for log lines.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API FeldSchluessel {
public:
    static constexpr unsigned KEIN_UNTERSACHBEREICH = 0xFFFFFFFFu;

    FeldSchluessel(); // "", 0, 0, 0
    explicit FeldSchluessel(const std::string& feldkennung, unsigned lfdNrVordruck = 1, int mzi = 1,
                            unsigned untersachbereich = 0);

    const std::string& getFeldkennung() const { return feldkennung_; }
    unsigned getLfdNrVordruck() const { return lfdNrVordruck_; }
    int getMzi() const { return mzi_; }
    unsigned getUntersachbereich() const { return untersachbereich_; }
    bool hatUntersachbereich() const;

    // The normalised key (see above).
    FeldSchluessel normalisiert() const;
    bool istGleich(const FeldSchluessel& other) const;
    bool operator<(const FeldSchluessel& other) const;

    std::string toString() const;

private:
    std::string feldkennung_;
    unsigned lfdNrVordruck_;
    int mzi_;
    unsigned untersachbereich_;
};

} // namespace data
} // namespace vemo
