// libFuzzer target: arbitrary bytes as the page description of the fuzz case
// (tests/data/fuzz/fall/), requested as PDF and as XML dump. A request that
// answers 0 with a wrong printout (the oracle in RequestFuzzOracle.h) aborts.
#include "../api/RequestFuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Kept for the whole run: the component and the case are set up once.
requestfuzz::RequestFuzzCase* fuzzCase = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzCase = new requestfuzz::RequestFuzzCase(requestfuzz::fuzzCaseFile());
    const std::string fault = fuzzCase->oracleSetupFault();
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = fuzzCase->fault(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
