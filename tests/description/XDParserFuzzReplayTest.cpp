// Replays the parser's fuzz seeds and every find the fuzzer kept: each ends
// in a tree or in a PrintException, never in a crash. Seeds named
// "abgelehnt_*" must be refused, all other seeds must give a tree.
#include "TestSupport.h"
#include "XDParserFuzzInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> filesIn(const std::string& relative) {
    const std::filesystem::path folder(desctest::testDataPath(relative));
    std::vector<std::filesystem::path> files;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.empty() && name[0] != '.') {
            files.push_back(entry.path());
        }
    }
    return files;
}

TEST(XDParserFuzzReplay, SeedsEndAsTheirNamesSay) {
    fuzzinput::FuzzObjectFactoryScope factory;
    const std::vector<std::filesystem::path> seeds = filesIn("fuzz/fuzz_xdparser");
    EXPECT_FALSE(seeds.empty());
    for (const std::filesystem::path& seed : seeds) {
        const std::string name = seed.filename().string();
        SCOPED_TRACE(name);
        const bool refused = name.compare(0, 10, "abgelehnt_") == 0;
        EXPECT_EQ(!refused, fuzzinput::feedPageDescriptionBytes(desctest::readFileBytes(seed.string())));
    }
}

TEST(XDParserFuzzReplay, EveryKeptFindEndsInATreeOrAPrintException) {
    fuzzinput::FuzzObjectFactoryScope factory;
    for (const std::filesystem::path& find : filesIn("fuzz/fuzz_xdparser-crashes")) {
        SCOPED_TRACE(find.filename().string());
        fuzzinput::feedPageDescriptionBytes(desctest::readFileBytes(find.string()));
    }
}

} // namespace
