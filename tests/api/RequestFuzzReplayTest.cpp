// Replays the request fuzz target's seeds and every find it kept: each page
// description, given to the fuzz case, either fails the request or leaves a
// right printout (the oracle in RequestFuzzOracle.h), as PDF and as dump.
// Seeds named "muster_*" (the samples) must print: 0 in both formats; seeds
// named "abgelehnt_*" must be refused: 610501010 in both formats, nothing in
// the buffers. Finds in fuzz_request-pending/ wait for their fix and are not
// replayed.
#include "RequestFuzzInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> filesIn(const std::string& relative) {
    const std::filesystem::path folder(std::string(VEMO_TEST_DATA_DIR) + "/" + relative);
    std::vector<std::filesystem::path> files;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";
    if (std::filesystem::is_directory(folder)) {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && !name.empty() && name[0] != '.') {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

TEST(RequestFuzzReplay, SeedsAndKeptFindsAnswerWithARightPrintout) {
    requestfuzz::RequestFuzzCase fuzzCase(requestfuzz::fuzzCaseFile());
    ASSERT_EQ("", fuzzCase.oracleSetupFault());
    std::vector<std::filesystem::path> files = filesIn("fuzz/fuzz_request");
    EXPECT_FALSE(files.empty());
    const size_t seeds = files.size();
    for (const std::filesystem::path& find : filesIn("fuzz/fuzz_request-crashes")) {
        files.push_back(find);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].filename().string();
        SCOPED_TRACE(name);
        EXPECT_EQ("", fuzzCase.fault(sample::lies(files[i].string())));
        if (i < seeds && name.compare(0, 7, "muster_") == 0) {
            EXPECT_EQ(0, fuzzCase.pdfResult());
            EXPECT_EQ(0, fuzzCase.dumpResult());
        }
        if (i < seeds && name.compare(0, 10, "abgelehnt_") == 0) {
            EXPECT_EQ(610501010, fuzzCase.pdfResult());
            EXPECT_EQ(610501010, fuzzCase.dumpResult());
            EXPECT_EQ("", fuzzCase.lastPdf());
            EXPECT_EQ("", fuzzCase.lastDump());
        }
    }
}

} // namespace
