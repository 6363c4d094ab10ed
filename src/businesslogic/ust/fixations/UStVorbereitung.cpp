#include "businesslogic/ust/fixations/UStVorbereitung.h"

#include "businesslogic/BaseFixation.h"
#include "businesslogic/shared/fixations/EStVorlauf.h"
#include "businesslogic/shared/fixations/MitwirkungsExport.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "util/PrintLog.h"

using vemo::print::businesslogic::shared::EStVorlauf;
using vemo::print::businesslogic::shared::MitwirkungsExport;
using vemo::print::businesslogic::shared::MitwirkungsFeld;

namespace {

const MitwirkungsFeld MITWIRKUNG_UST[] = {
    {"export.mitwirkung.nachname", "3002501"},
    {"export.mitwirkung.vorname", "3002502"},
    {"export.mitwirkung.strasse", "3002503"},
    {"export.mitwirkung.ort", "3002504"},
    {"export.mitwirkung.mandantennummer", "3002506"},
    {"export.mitwirkung.freitext", "3002508"},
    {"export.mitwirkung.bearbeiterk", "3002509"},
    {"export.mitwirkung.mandantennummer.60zeichen", "3002510"},
};

} // namespace

UStVorbereitung::UStVorbereitung() {}

UStVorbereitung::~UStVorbereitung() {}

void UStVorbereitung::evaluate(FormatState* state, std::list<std::string> args, SimplyTypedMap* in,
                               SimplyTypedMap* out) {
    VEMOPRINT_TRACE_ENTER("UStVorbereitung::evaluate");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!EStVorlauf::starte(*this, state, args, in, out, service)) {
        return;
    }
    vemo::print::businesslogic::BaseFixation basis;

    if (!basis.istSteuerfallSigniert(service->getSteuerFall())) {
        exportDataField(state, "3002901", out, "export.unterschriftendatum", true, std::string());
    }
    MitwirkungsExport::exportiere(*this, state, MITWIRKUNG_UST, out);
    VEMOPRINT_TRACE_LEAVE("UStVorbereitung::evaluate");
}

void UStVorbereitung::finalize(FormatState*) {
    VEMOPRINT_TRACE_ENTER("UStVorbereitung::finalize");
    VEMOPRINT_TRACE_LEAVE("UStVorbereitung::finalize");
}
