// libFuzzer target: arbitrary bytes as a CSV file of the synthetic source.
#include "../data/CsvFuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    feedCsvBytes(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
