// Iterator attendant of corporate-tax printouts. It marks each multiple
// entry with whether it has an auxiliary column, in the local variable
// ANREICHERUNG_HAT_HILFSSPALTE ("ja" or "nein").
#pragma once

#include "formatting/attendant/IteratorAttendant.h"

#include <string>

namespace vemo {
namespace print {
namespace businesslogic {
namespace kst {
namespace attendant {

class KStGenericIteratorAttendant : public IteratorAttendant {
public:
    inline static const std::string ANREICHERUNG_HAT_HILFSSPALTE = "mehrfachangabe.hat.hilfsspalte";
    inline static const std::string ANREICHERUNG_WERT_JA = "ja";
};

} // namespace attendant
} // namespace kst
} // namespace businesslogic
} // namespace print
} // namespace vemo
