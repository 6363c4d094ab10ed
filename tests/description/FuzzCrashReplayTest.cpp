#include "TestSupport.h"

#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "util/PrintException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Every input the fuzzer ever crashed on is parsed again: a clean failure or
// a tree, never a crash.
TEST(FuzzCrashReplay, EveryCrashInputParsesOrFailsCleanly) {
    const std::filesystem::path folder(desctest::testDataPath("fuzz/fuzz_xdparser-crashes"));
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.empty() || name[0] == '.') {
            continue;
        }
        SCOPED_TRACE(name);
        XDParser parser;
        try {
            parser.parseString(desctest::readFileBytes(entry.path().string()), VEMOPRINT_XML_ENCODING_DEFAULT);
        } catch (const PrintException&) {
        }
    }
}
