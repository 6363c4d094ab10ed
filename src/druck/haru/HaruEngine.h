// The DruckEngine over the PDF library: draws every document of a DruckFile
// into one PDF (A4 portrait, fonts of HaruFile, an outline entry per document
// when there are several), saves it into the library's memory stream and
// hands the bytes to the writer in one calloc'ed block.
//
// Contract: ausgabe answers true when the whole PDF was read back, false when
// fewer bytes came back (the bytes are handed over all the same). The library
// document and the block are freed on every path; the block belongs to the
// writer's target only once its assign succeeded. A refused or throwing
// assign gives OutputChannelException with error code 6, so does a file that
// needs more pages than HaruSeitenBudget allows (drawing stops there); a file
// that draws no page gives OutputChannelException OHNE_SEITEN. Library errors
// give HaruException; an empty writer IllegalArgumentException. No state
// between calls.
#pragma once

#include "druck/DruckEngine.h"

#include <hpdf.h>

namespace vemo {
namespace print {
namespace druck {
namespace haru {

class HaruEngine : public DruckEngine {
public:
    HaruEngine();
    ~HaruEngine() override;

    bool ausgabe(DruckFile& file, BaseIntrusivePtr<vemo::print::output::OutputWriter> writer) override;
    virtual void renderHPDFDoc(HPDF_Doc& dokument, DruckFile& file);
};

} // namespace haru
} // namespace druck
} // namespace print
} // namespace vemo
