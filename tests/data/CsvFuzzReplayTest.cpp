// Replays the fuzz seeds and every crash input ever found for the CSV reader.
#include "data/CsvFuzzInput.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> files;
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name[0] != '.') {
            files.push_back(directory + "/" + name);
        }
    }
    closedir(dir);
    return files;
}

TEST(CsvFuzzReplayTest, SeedsAndCrashInputsRunCleanly) {
    std::vector<std::string> files = filesIn(VEMO_TEST_DATA_DIR "/fuzz/fuzz_csvreader");
    EXPECT_FALSE(files.empty());
    for (const std::string& crash : filesIn(VEMO_TEST_DATA_DIR "/fuzz/fuzz_csvreader-crashes")) {
        files.push_back(crash);
    }
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        SCOPED_TRACE(file);
        feedCsvBytes(bytes.str());
    }
}

} // namespace
