// libFuzzer target: arbitrary bytes as a page description. Parsed documents
// are also run through the variable interpreter and the component reader.
#include "../description/XDParserFuzzInput.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Kept initialised, so that each parse does not set the platform up anew.
    xercesc::XMLPlatformUtils::Initialize();
    static fuzzinput::FuzzObjectFactoryScope* factory = new fuzzinput::FuzzObjectFactoryScope();
    (void)factory;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::feedPageDescriptionBytes(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
