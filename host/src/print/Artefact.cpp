#include "vemo/print/Artefact.h"

namespace vemo {
namespace print {

Artefact::Artefact() : ausgabeformat_(AUSGABEFORMAT_PDF), klient_(KLIENT_SOFTWAREHERSTELLER), druckModus_(0),
                       puffer_(nullptr) {}

Artefact::Artefact(unsigned ausgabeformat, unsigned klient, int druckModus, vemo::util::VEmOBuffer* puffer)
    : ausgabeformat_(ausgabeformat), klient_(klient), druckModus_(druckModus), puffer_(puffer) {}

} // namespace print
} // namespace vemo
