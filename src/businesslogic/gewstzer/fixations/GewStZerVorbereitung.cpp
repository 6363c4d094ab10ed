/*
 * Runs the whole trade-tax fixation on the same arguments and maps, then adds the apportionment's
 * own exports to the same output map. The service is looked up before that run, so without one
 * nothing is exported. The signature date depends on the signed check, while the adviser data is
 * exported for signed and unsigned cases alike.
 */
#include "businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::shared::MitwirkungsExport;
using vemo::print::businesslogic::shared::MitwirkungsFeld;

namespace {

// The seven names also occur in the table of GewStVorbereitung, here with other field numbers.
// Both tables are exported to the same map, so the order of the two exports matters.
const MitwirkungsFeld MITWIRKUNG_GEWSTZER[] = {
    {"export.mitwirkung.nachname", "4103101"},
    {"export.mitwirkung.vorname", "4103201"},
    {"export.mitwirkung.strasse", "4103301"},
    {"export.mitwirkung.ort", "4103401"},
    {"export.mitwirkung.freitext", "4103502"},
    {"export.mitwirkung.mandantennummer", "4103510"},
    {"export.mitwirkung.bearbeiterk", "4103503"},
};

} // namespace

GewStZerVorbereitung::GewStZerVorbereitung() {}

GewStZerVorbereitung::~GewStZerVorbereitung() {}

void GewStZerVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                                    SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("GewStZerVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    vemo::print::businesslogic::BaseFixation basis;
    {
        // A local object is enough, as the fixation holds no state. An exception from its
        // evaluate() is not caught, so none of the exports below happen then.
        GewStVorbereitung gewst;
        gewst.evaluate(state, args, in, out);
    }

    if (!basis.istSteuerfallSigniert(service->getSteuerFall())) {
        MitwirkungsExport::exportiereUnterschriftendatumMitOrt(*service, "4103520", "4103519", out);
    }
    // Comes after the trade-tax run, which has already exported the same variable names from its
    // own fields.
    MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_GEWSTZER, out);
    VEMOPRINT_TRACE_LEAVE("GewStZerVorbereitung::evaluate");
}

void GewStZerVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("GewStZerVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("GewStZerVorbereitung::finalize");
}
