/*
 * Fills the output map for one fixation call in three steps. The run through EStVorlauf comes
 * first and also supplies the data-set service that the later steps use. The adviser fields of the
 * table below follow for every case, and only an unsigned case also gets the signature date with
 * place and the second signature line. All steps write to the same map, and nothing is kept
 * between calls.
 */
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/shared/fixations/EStVorlauf.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

using vemo::print::businesslogic::shared::EStVorlauf;
using vemo::print::businesslogic::shared::MitwirkungsExport;
using vemo::print::businesslogic::shared::MitwirkungsFeld;

namespace {

// Each row pairs the name of an exported variable with the number of the field it is filled from.
const MitwirkungsFeld MITWIRKUNG_GEWST[] = {
    {"export.mitwirkung.nachname", "4001610"},
    {"export.mitwirkung.vorname", "4001611"},
    {"export.mitwirkung.strasse", "4001612"},
    {"export.mitwirkung.ort", "4001613"},
    {"export.mitwirkung.freitext", "4001615"},
    {"export.mitwirkung.mandantennummer", "4001616"},
    {"export.mitwirkung.bearbeiterk", "4001618"},
    {"export.mitwirkung.mandantennummer.60zeichen", "4001622"},
};

} // namespace

GewStVorbereitung::GewStVorbereitung() {}

GewStVorbereitung::~GewStVorbereitung() {}

void GewStVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                                 SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("GewStVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    // service is still empty here and is filled by this call, so the code below may dereference it
    // only after a true result.
    if (!EStVorlauf::starte(*this, state, args, in, out, service)) {
        return;
    }
    vemo::print::businesslogic::BaseFixation basis;

    MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_GEWST, out);
    // The adviser data is already exported at this point, so it stays in the map if the check
    // throws.
    if (!basis.istSteuerfallSigniert(service->getSteuerFall())) {
        MitwirkungsExport::exportiereUnterschriftendatumMitOrt(*service, "4001620", "4001619", out);
        // This guard covers only the direct call on out.
        if (out != nullptr) {
            out->setStringVariable("export.block1030.unterschriftlinie.zeile2",
                                   MitwirkungsExport::leseEingabe(in, "1030_unterschriftlinie_zeile2"));
        }
    }
    VEMOPRINT_TRACE_LEAVE("GewStVorbereitung::evaluate");
}

void GewStVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("GewStVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("GewStVorbereitung::finalize");
}
