/*
 * Moves case data into the export map, either row by row from a caller's table or as one text
 * joined from two fields.
 */
#include "businesslogic/shared/fixations/MitwirkungsExport.h"

#include "data/DataField.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "formatting/fixations/FormatFixationExternalClass.h"
#include "util/SimplyTypedMap.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace businesslogic {
namespace shared {

const std::string MitwirkungsExport::EXPORT_UNTERSCHRIFTENDATUM_MIT_ORT = "export.unterschriftendatumMitOrt";

void MitwirkungsExport::exportiere(FormatFixationExternalClass& fixation, FormatState* state,
                                   const MitwirkungsFeld* zeilen, size_t anzahl, SimplyTypedMap* out) {
    const std::string ohnePrefix;
    for (size_t i = 0; i < anzahl; ++i) {
        fixation.exportDataField(state, zeilen[i].feldId, out, zeilen[i].exportVariable, true, ohnePrefix);
    }
}

std::string MitwirkungsExport::leseEingabe(SimplyTypedMap* in, const std::string& name) {
    std::string wert;
    if (in != nullptr) {
        in->getStringVariable(name, wert);
    }
    return wert;
}

void MitwirkungsExport::exportiereUnterschriftendatumMitOrt(DataSetServiceVEmODataImpl& service,
                                                            const std::string& ersteFeldId,
                                                            const std::string& zweiteFeldId, SimplyTypedMap* out) {
    std::string text;
    BaseIntrusivePtr<DataField> feld;
    // The lookup must succeed and deliver a field before its value is read; otherwise this part is
    // left out.
    if (service.getDataField(ersteFeldId, feld) && feld) {
        text += feld->getWert();
    }
    // Cleared so that the first field cannot be taken for the second if the next lookup leaves
    // feld untouched.
    feld.reset();
    if (service.getDataField(zweiteFeldId, feld) && feld) {
        // The separator needs text before it: "A" and "B" give "A, B", while a missing first field
        // gives just "B".
        if (!text.empty()) {
            text += ", ";
        }
        text += feld->getWert();
    }
    if (out != nullptr) {
        // Set even when text is empty, so an earlier value of this variable does not survive.
        out->setLiteralStringVariable(EXPORT_UNTERSCHRIFTENDATUM_MIT_ORT, vemo::util::trim(text, " \t\r\n"));
    }
}

} // namespace shared
} // namespace businesslogic
} // namespace print
} // namespace vemo
