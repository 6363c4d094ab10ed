// Turns a DruckFile into output bytes for a writer.
//
// Contract: ausgabe draws every document of the file and hands the result to
// the writer (which must not be empty); it answers false when the output may
// be incomplete and throws on failure. The file stays the caller's.
#pragma once

#include "output/OutputWriter.h"
#include "util/BaseIntrusivePtr.h"

class DruckFile;

namespace vemo {
namespace print {
namespace druck {

class DruckEngine {
public:
    DruckEngine() {}
    DruckEngine(const DruckEngine&) = delete;
    DruckEngine& operator=(const DruckEngine&) = delete;
    virtual ~DruckEngine();

    virtual bool ausgabe(DruckFile& file, BaseIntrusivePtr<vemo::print::output::OutputWriter> writer) = 0;
};

} // namespace druck
} // namespace print
} // namespace vemo
