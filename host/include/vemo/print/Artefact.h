// One requested artefact of a print request (stand-in): output format,
// client kind, print mode, target buffer and named parameters.
//
// Contract: the host fills the artefact and keeps it, its buffer and its
// parameters alive for the request; the component reads every field and
// writes none (its output goes into the buffer). The print mode is a plain
// int (0 unknown, 1 preview, 2 live, 3 debug) so that the host needs no
// component header. Values outside the enums are kept as given.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/util/VemoTypedMap.h"

namespace vemo {
namespace util {
class VEmOBuffer;
}

namespace print {

class VEMOHOST_API Artefact {
public:
    enum ausgabeformat_t : unsigned { AUSGABEFORMAT_PDF = 1, AUSGABEFORMAT_XML = 3 };
    enum klient_t : unsigned { KLIENT_SOFTWAREHERSTELLER = 1, KLIENT_SERVER = 2 };

    Artefact(); // PDF, software maker, mode 0, no buffer
    Artefact(unsigned ausgabeformat, unsigned klient, int druckModus, vemo::util::VEmOBuffer* puffer);

    unsigned getAusgabeformat() const { return ausgabeformat_; }
    void setAusgabeformat(unsigned value) { ausgabeformat_ = value; }
    unsigned getKlient() const { return klient_; }
    void setKlient(unsigned value) { klient_ = value; }
    int getDruckModus() const { return druckModus_; }
    void setDruckModus(int value) { druckModus_ = value; }
    // Not owned.
    vemo::util::VEmOBuffer* getPuffer() const { return puffer_; }
    void setPuffer(vemo::util::VEmOBuffer* value) { puffer_ = value; }
    const vemo::util::VemoTypedMap& getParameter() const { return parameter_; }
    vemo::util::VemoTypedMap& getParameter() { return parameter_; }

private:
    unsigned ausgabeformat_;
    unsigned klient_;
    int druckModus_;
    vemo::util::VEmOBuffer* puffer_;
    vemo::util::VemoTypedMap parameter_;
};

} // namespace print
} // namespace vemo
