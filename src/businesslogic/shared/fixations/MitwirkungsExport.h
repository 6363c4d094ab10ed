// Adviser ("Mitwirkung") exports and the signature date with place, shared
// by the fixations of the kinds that run the income-tax fixation first.
//
// Contract: exportiere copies each row's field, in row order, through the
// fixation's virtual exportDataField (optional, no prefix) into out: a field
// the case has replaces an earlier value of that name, a missing one leaves
// it. exportiereUnterschriftendatumMitOrt always sets
// "export.unterschriftendatumMitOrt" (the empty text when neither field
// exists). leseEingabe throws IllegalArgumentException for a variable of
// another type than string. Nothing is kept; the tables are the callers' static data. A null
// out map writes nothing.
#pragma once

#include "util/BaseIntrusivePtr.h"

#include <cstddef>
#include <string>

class DataSetServiceVEmODataImpl;
class FormatFixationExternalClass;
class FormatState;
class SimplyTypedMap;

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

struct MitwirkungsFeld {
    const char* exportVariable;
    const char* feldId;
};

class MitwirkungsExport {
public:
    static const std::string EXPORT_UNTERSCHRIFTENDATUM_MIT_ORT; // "export.unterschriftendatumMitOrt"

    static void exportiere(FormatFixationExternalClass& fixation, FormatState* state, const MitwirkungsFeld* zeilen,
                           size_t anzahl, SimplyTypedMap* out);
    template <size_t N>
    static void exportiere(FormatFixationExternalClass& fixation, FormatState* state,
                           const MitwirkungsFeld (&zeilen)[N], SimplyTypedMap* out) {
        exportiere(fixation, state, zeilen, N, out);
    }

    // The text of the input variable name; empty when absent or in is null.
    static std::string leseEingabe(SimplyTypedMap* in, const std::string& name);

    // Value of the first field, ", " when text is there and the second field
    // exists, the second value; trimmed of " \t\r\n" at both ends.
    static void exportiereUnterschriftendatumMitOrt(DataSetServiceVEmODataImpl& service,
                                                    const std::string& ersteFeldId,
                                                    const std::string& zweiteFeldId, SimplyTypedMap* out);
};

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
