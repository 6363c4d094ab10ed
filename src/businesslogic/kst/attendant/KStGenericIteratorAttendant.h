// Iterator attendant of corporate-tax printouts. beginField sets the local
// "feld.sb.punkt.kz" (Sachbereich "." Kennzahl) for a field that has both;
// beginMehrfachangabe sets the local ANREICHERUNG_HAT_HILFSSPALTE to
// ANREICHERUNG_WERT_JA when a child of the multiple entry's template has
// the position "1" and refers to another template than "angabe_xfeld".
//
// Contract: created by class name for one run. The marker is only ever set
// to "ja", never removed. Without a local scope a hook logs FATAL and does
// nothing; a null field is ignored. Holds no state.
#pragma once

#include "formatting/attendant/IteratorAttendant.h"
#include "util/ObjectAllocator.h"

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

    KStGenericIteratorAttendant();
    ~KStGenericIteratorAttendant() override;

    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;
    void beginMehrfachangabe(FormatState* state, group_instance_t* instance) override;
};

class AllocatorKStGenericIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new KStGenericIteratorAttendant(); }
};

} // namespace attendant
} // namespace kst
} // namespace businesslogic
} // namespace print
} // namespace vemo
