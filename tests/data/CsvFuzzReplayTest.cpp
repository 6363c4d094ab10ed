// Replays the CSV reader's fuzz seeds and every find the fuzzer kept: each
// ends in rows or in a PrintException, never in a crash; every seed yields
// cells.
#include "data/CsvFuzzInput.h"
#include "util/PrintException.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns the full paths of the entries in a directory. If it cannot be opened, the test is marked
// as failed and the list is empty, so a caller's loop simply has nothing to do.
std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> files;
    DIR* dir = opendir(directory.c_str());
    EXPECT_NE(nullptr, dir) << directory << " is missing";
    // EXPECT_NE records the failure but goes on, so this check is what keeps readdir away from a
    // null pointer.
    if (dir == nullptr) {
        return files;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Leaves out "." and "..", which readdir reports too, and hidden files with them.
        if (!name.empty() && name[0] != '.') {
            files.push_back(directory + "/" + name);
        }
    }
    closedir(dir);
    return files;
}

std::string bytesOf(const std::string& file) {
    // Binary mode keeps line ends and other bytes as stored, so the replay sees exactly the kept
    // input.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(CsvFuzzReplayTest, SeedsYieldCells) {
    const std::vector<std::string> seeds = filesIn(VEMO_TEST_DATA_DIR "/fuzz/fuzz_csvreader");
    // Without this an empty directory would pass, as the loop would check nothing.
    EXPECT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        SCOPED_TRACE(seed);
        EXPECT_LT(0u, feedCsvBytes(bytesOf(seed)));
    }
}

TEST(CsvFuzzReplayTest, EveryKeptFindEndsInRowsOrAPrintException) {
    for (const std::string& find : filesIn(VEMO_TEST_DATA_DIR "/fuzz/fuzz_csvreader-crashes")) {
        SCOPED_TRACE(find);
        // Just PrintException counts as an orderly end. GoogleTest reports another exception as a
        // failure, with the file name from the trace.
        try {
            feedCsvBytes(bytesOf(find));
        } catch (const PrintException&) {
        }
    }
}

} // namespace
