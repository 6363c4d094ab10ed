// Host field format (stand-in): how a field of a tax case is written.
//
// Contract: a format is immutable after construction and is shared as
// boost::shared_ptr<const FeldFormat>. clone() returns a new copy of the
// same class that the caller owns. getIDTyp() names the kind of format:
//   1 ID_DATUM            FeldFormatDatum with a single date pattern
//   2 ID_DATUM_BEREICH    FeldFormatDatum whose pattern is a range (holds '-')
//   3 ID_ZAHL             FeldFormatZahl
//   4 ID_GELD_MIT_CENT, 5 ID_GELD_OHNE_CENT  reserved for amounts; this host
//                         describes amounts as FeldFormatZahl (id 3) with
//                         their number of decimals
//   6 ID_JA               FeldFormatJa
//   7 ID_JA_NEIN          FeldFormatJaNein
//   8 ID_STRING           FeldFormatString
//   9 ID_VORDEFINIERT     FeldFormatVordefiniert
//  10 ID_ENUMERATION      FeldFormatEnumeration
// Every format keeps the one-character code it was built with
// (getFormatZeichen).
#pragma once

#include "vemo/HostExport.h"

#include <boost/shared_ptr.hpp>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormat {
public:
    typedef int FeldFormatID_t;
    static constexpr FeldFormatID_t ID_DATUM = 1;
    static constexpr FeldFormatID_t ID_DATUM_BEREICH = 2;
    static constexpr FeldFormatID_t ID_ZAHL = 3;
    static constexpr FeldFormatID_t ID_GELD_MIT_CENT = 4;
    static constexpr FeldFormatID_t ID_GELD_OHNE_CENT = 5;
    static constexpr FeldFormatID_t ID_JA = 6;
    static constexpr FeldFormatID_t ID_JA_NEIN = 7;
    static constexpr FeldFormatID_t ID_STRING = 8;
    static constexpr FeldFormatID_t ID_VORDEFINIERT = 9;
    static constexpr FeldFormatID_t ID_ENUMERATION = 10;

    virtual ~FeldFormat();
    virtual FeldFormat* clone() const = 0;
    virtual FeldFormatID_t getIDTyp() const = 0;
    char getFormatZeichen() const { return formatZeichen_; }

protected:
    explicit FeldFormat(char formatZeichen) : formatZeichen_(formatZeichen) {}
    FeldFormat(const FeldFormat&) = default;
    FeldFormat& operator=(const FeldFormat&) = default;

private:
    char formatZeichen_;
};

typedef boost::shared_ptr<const FeldFormat> FeldFormatPtr;

} // namespace vemobasis
} // namespace vemo
