#include "output/pdf/OutputChannelPDFInit.h"

#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/XMLHaruDruckFliesstextBox.h"
#include "output/pdf/XMLHaruDruckLinie.h"
#include "output/pdf/XMLHaruDruckPuffer.h"
#include "output/pdf/XMLHaruDruckRechteck.h"
#include "output/pdf/XMLHaruDruckSpalte.h"
#include "output/pdf/XMLHaruDruckSpalteDef.h"
#include "output/pdf/XMLHaruDruckText.h"
#include "output/pdf/XMLHaruDruckTextFrei.h"
#include "output/pdf/XMLHaruDruckTrennlinie.h"
#include "output/pdf/XMLHaruDruckZeile.h"
#include "output/pdf/XMLHaruErstelleDokument.h"
#include "output/pdf/XMLHaruErstellePuffer.h"
#include "output/pdf/XMLHaruLaufdatenbereich.h"
#include "output/pdf/XMLHaruTabellenZeile.h"
#include "util/AllocatorRegistration.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

void output_channel_pdf_init() {
    VEMOPRINT_TRACE_ENTER("output_channel_pdf_init");
    ObjectFactory* factory = objectFactory;
    if (factory != nullptr) {
        registerNewAllocator<AllocatorXMLHaruDruckText>(factory, "AllocatorXMLHaruDruckText");
        registerNewAllocator<AllocatorXMLHaruDruckTextFrei>(factory, "AllocatorXMLHaruDruckTextFrei");
        registerNewAllocator<AllocatorXMLHaruDruckZeile>(factory, "AllocatorXMLHaruDruckZeile");
        registerNewAllocator<AllocatorXMLHaruLaufdatenbereich>(factory, "AllocatorXMLHaruLaufdatenbereich");
        registerNewAllocator<AllocatorXMLHaruErstelleDokument>(factory, "AllocatorXMLHaruErstelleDokument");
        registerNewAllocator<AllocatorXMLHaruErstellePuffer>(factory, "AllocatorXMLHaruErstellePuffer");
        registerNewAllocator<AllocatorXMLHaruDruckPuffer>(factory, "AllocatorXMLHaruDruckPuffer");
        registerNewAllocator<AllocatorXMLHaruDruckLinie>(factory, "AllocatorXMLHaruDruckLinie");
        registerNewAllocator<AllocatorXMLHaruDruckTrennlinie>(factory, "AllocatorXMLHaruDruckTrennlinie");
        registerNewAllocator<AllocatorXMLHaruDruckRechteck>(factory, "AllocatorXMLHaruDruckRechteck");
        registerNewAllocator<AllocatorXMLHaruTabellenZeile>(factory, "AllocatorXMLHaruTabellenZeile");
        registerNewAllocator<AllocatorXMLHaruDruckSpalte>(factory, "AllocatorXMLHaruDruckSpalte");
        registerNewAllocator<AllocatorXMLHaruDruckSpalteDef>(factory, "AllocatorXMLHaruDruckSpalteDef");
        registerNewAllocator<AllocatorXMLHaruDruckFliesstextBox>(factory, "AllocatorXMLHaruDruckFliesstextBox");
        registerNewAllocator<AllocatorOutputChannelPDF>(factory, "AllocatorOutputChannelPDF");
    }
    VEMOPRINT_TRACE_LEAVE("output_channel_pdf_init");
}

void output_channel_pdf_finalize() {
    VEMOPRINT_TRACE_ENTER("output_channel_pdf_finalize");
    VEMOPRINT_TRACE_LEAVE("output_channel_pdf_finalize");
}

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
