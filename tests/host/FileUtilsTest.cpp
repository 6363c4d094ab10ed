/*
 * Checks reading files as bytes and as lines, and splitting path strings. The reading tests work
 * on files they write into a temporary folder, which the fixture deletes afterwards; the path
 * tests handle strings without touching the disk. Failures are reported by return value, so the
 * checks also look at what happens to the output arguments.
 */
#include "vemo/util/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace vemo::util;

namespace {

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vemohost-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    // Returns the full path, so the call can stand directly as the argument of the function under
    // test.
    std::string write(const std::string& name, const std::string& content) {
        std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string dir_;
};

} // namespace

TEST_F(TempDir, ReadBinaryFromFile) {
    // The explicit length 6 keeps the embedded zero byte; without it the string would end after
    // "a".
    std::string content("a\0b\344\r\n", 6);
    std::string path = write("data.bin", content);
    char* buffer = nullptr;
    ASSERT_EQ(readBinaryFromFile(path, &buffer), 6u);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(buffer, 6), content);
    // The buffer belongs to the caller and is released with free, not delete.
    std::free(buffer);

    char* empty = nullptr;
    // An empty file is a success with length 0, distinct from the failure value used in the next
    // test.
    EXPECT_EQ(readBinaryFromFile(write("empty", ""), &empty), 0u);
    std::free(empty);
}

TEST_F(TempDir, ReadBinaryFromFileFailures) {
    // Failure is -1 converted to unsigned long, the largest value of that type, so it cannot be
    // confused with an empty file.
    const unsigned long failed = static_cast<unsigned long>(-1);
    char* buffer = nullptr;
    EXPECT_EQ(readBinaryFromFile(dir_ + "/missing", &buffer), failed);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(readBinaryFromFile(dir_, &buffer), failed); // a directory
    EXPECT_EQ(buffer, nullptr);
    char existing = 'x';
    char* used = &existing; // must be null on entry: left alone
    EXPECT_EQ(readBinaryFromFile(write("f", "abc"), &used), failed);
    EXPECT_EQ(used, &existing);
    // A directory does not count as an existing file. The file "f" in the next check was created
    // by the write call above.
    EXPECT_FALSE(fileExists(dir_));
    EXPECT_TRUE(fileExists(dir_ + "/f"));
}

TEST_F(TempDir, ReadStringFromFile) {
    std::vector<std::string> lines{"old"};
    // Lines are appended after "old". The CR of "eins\r\n" is dropped, the blank line is kept as
    // "", and "drei" counts although no newline ends it.
    ASSERT_TRUE(readStringFromFile(write("t.txt", "eins\r\nzwei\n\ndrei"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"old", "eins", "zwei", "", "drei"}));
    EXPECT_FALSE(readStringFromFile(dir_ + "/missing", lines));
}

TEST(FilePaths, ExtractPathFilenameExtension) {
    // Either kind of slash separates, and the last dot starts the extension: "x.tar.gz" gives
    // "x.tar" and "gz". A dot at the start of a name starts no extension, and the root directory
    // stays "/" instead of becoming empty.
    struct Case {
        const char* path;
        const char* directory;
        const char* base;
        const char* extension;
    } cases[] = {{"/a/b/name.ext", "/a/b", "name", "ext"},
                 {"printxml/2017_3.xml", "printxml", "2017_3", "xml"},
                 {"name", "", "name", ""},
                 {"dir\\x.tar.gz", "dir", "x.tar", "gz"},
                 {"/top.xml", "/", "top", "xml"},
                 {"d/.hidden", "d", ".hidden", ""},
                 {"d/", "d", "", ""}};
    for (const Case& c : cases) {
        std::string dir, base, ext;
        extractPathFilenameExtension(c.path, dir, base, ext);
        EXPECT_EQ(dir, c.directory) << c.path;
        EXPECT_EQ(base, c.base) << c.path;
        EXPECT_EQ(ext, c.extension) << c.path;
    }
    EXPECT_EQ(transformPath("a\\b\\c.xml"), "a/b/c.xml");
    EXPECT_EQ(getOnlyFilenameOfFullFilename("/src/util/Quelle.cpp"), "Quelle.cpp");
    EXPECT_EQ(getOnlyFilenameOfFullFilename("C:\\x\\Quelle.cpp"), "Quelle.cpp");
    EXPECT_EQ(getOnlyFilenameOfFullFilename("Quelle"), "Quelle");
}
