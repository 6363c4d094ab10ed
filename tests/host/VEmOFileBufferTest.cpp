/*
 * Checks a buffer that writes straight to a file: how it opens, what it refuses, and who owns a
 * block passed to it. The tests write through the buffer and read the file back separately, often
 * while the buffer is still open. An open that fails leaves an object with an error number and
 * status, and later writes return -1. The constants and helpers at the top are shared by the
 * tests, each of which has its own temporary folder.
 */
#include "vemo/util/VEmOFileBuffer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

using vemo::util::VEmOBuffer;
using vemo::util::VEmOFileBuffer;

namespace {

// Binary mode, because the checks compare the content byte for byte.
const std::ios_base::openmode TRUNCATE = std::ios_base::out | std::ios_base::trunc | std::ios_base::binary;

class VEmOFileBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vemohost-filebuffer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Opens the file independently of the buffer, so it sees just what has already reached the
    // file.
    static std::string content(const std::string& file) {
        std::ifstream in(file.c_str(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static const unsigned char* bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
    std::string dir_;
};

} // namespace

TEST_F(VEmOFileBufferTest, WritesGoStraightToANewOwnerOnlyFile) {
    const std::string file = path("dump.xml");
    VEmOFileBuffer buffer(file, TRUNCATE);
    ASSERT_TRUE(buffer.isOpen());
    EXPECT_EQ(VEmOBuffer::STATUS_OK, buffer.getStatus());
    // Offset and length apply to the source: from "xx<a\n" the bytes "<a\n" are written, not the
    // leading "xx".
    EXPECT_EQ(3, buffer.write(bytes("xx<a\n"), 2, 3)); // offset 2, three bytes
    EXPECT_EQ(3, buffer.write(std::string("\244\240b")));
    EXPECT_EQ("<a\n\244\240b", content(file)); // no byte held back, none translated
    EXPECT_EQ(6ul, buffer.size());
    struct stat info;
    ASSERT_EQ(0, ::stat(file.c_str(), &info));
    // A new file gets read and write permission for its owner alone. The next test shows that an
    // existing file keeps its own mode.
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    unsigned char target[4];
    EXPECT_EQ(-1, buffer.read(target, 0, 4)); // write-only
    EXPECT_EQ(-1, buffer.read());
}

TEST_F(VEmOFileBufferTest, TruncatesOrAppendsToAnExistingFileAndKeepsItsMode) {
    const std::string file = path("alt.xml");
    std::ofstream(file.c_str()) << "alter Inhalt";
    // Sets the mode explicitly, since the one given at creation depends on the umask of the
    // process.
    ASSERT_EQ(0, ::chmod(file.c_str(), 0644));
    {
        VEmOFileBuffer buffer(file, std::ios_base::out | std::ios_base::app);
        EXPECT_EQ(2, buffer.write(std::string("+1")));
    }
    EXPECT_EQ("alter Inhalt+1", content(file));
    {
        VEmOFileBuffer buffer(file, TRUNCATE);
        EXPECT_EQ(3, buffer.write(std::string("neu")));
    }
    EXPECT_EQ("neu", content(file));
    struct stat info;
    ASSERT_EQ(0, ::stat(file.c_str(), &info));
    EXPECT_EQ(0644u, info.st_mode & 0777u);
}

TEST_F(VEmOFileBufferTest, RefusesLinksDirectoriesAndFifos) {
    const std::string target = path("ziel.txt");
    std::ofstream(target.c_str()) << "unberuehrt";
    ASSERT_EQ(0, ::symlink(target.c_str(), path("link.xml").c_str()));
    ASSERT_EQ(0, ::mkdir(path("verzeichnis").c_str(), 0700));
    ASSERT_EQ(0, ::mkfifo(path("fifo").c_str(), 0600));
    // The hard link is a regular file with the same content as the target, recognisable by its
    // link count of 2.
    ASSERT_EQ(0, ::link(target.c_str(), path("hart.xml").c_str()));
    // Each kind of path has its own error number. ENXIO is what a non-blocking open for writing
    // reports on a FIFO without a reader; a blocking open would hang the test here.
    const std::pair<const char*, int> refused[] = {
        {"link.xml", ELOOP}, {"verzeichnis", EISDIR}, {"fifo", ENXIO}, {"hart.xml", EMLINK}};
    for (const auto& c : refused) {
        const char* name = c.first;
        SCOPED_TRACE(name);
        VEmOFileBuffer buffer(path(name), TRUNCATE);
        EXPECT_FALSE(buffer.isOpen());
        EXPECT_EQ(c.second, buffer.getErrorNumber());
        EXPECT_EQ(VEmOBuffer::STATUS_ERROR, buffer.getStatus());
        EXPECT_EQ(-1, buffer.write(std::string("x")));
    }
    // The buffers were opened with truncation, so the link count has to be checked before the file
    // is emptied; otherwise opening "hart.xml" would wipe this target.
    EXPECT_EQ("unberuehrt", content(target));
    VEmOFileBuffer missingDirectory(path("fehlt/dump.xml"), TRUNCATE);
    // Parent directories are not created on the way.
    EXPECT_EQ(ENOENT, missingDirectory.getErrorNumber());
    VEmOFileBuffer empty("", TRUNCATE);
    EXPECT_FALSE(empty.isOpen());
}

TEST_F(VEmOFileBufferTest, AssignReplacesTheContentAndTakesTheBlock) {
    const std::string file = path("pdf.bin");
    VEmOFileBuffer buffer(file, TRUNCATE);
    EXPECT_EQ(5, buffer.write(std::string("vorab")));
    // Allocated with malloc because the buffer takes the block over and releases it; the test must
    // not free it after a successful assign.
    unsigned char* block = static_cast<unsigned char*>(std::malloc(4));
    std::memcpy(block, "%PDF", 4);
    EXPECT_EQ(0, buffer.assign(block, 4)); // freed by the buffer (the sanitizer build checks)
    // The new content is shorter than "vorab". Overwriting without truncating would leave "%PDFb".
    EXPECT_EQ("%PDF", content(file));
    EXPECT_EQ(4ul, buffer.size());
    // A null block with a non-zero length is refused; the reset that follows still returns
    // STATUS_OK.
    EXPECT_EQ(-1, buffer.assign(nullptr, 3));
    EXPECT_EQ(VEmOBuffer::STATUS_OK, buffer.reset());
    EXPECT_EQ("", content(file));
    EXPECT_EQ(0ul, buffer.size());
}

TEST_F(VEmOFileBufferTest, AClosedBufferRefusesWritesAndKeepsAnAssignedBlockWithTheCaller) {
    VEmOFileBuffer buffer(path("zu.xml"), TRUNCATE);
    EXPECT_EQ(VEmOBuffer::STATUS_CLOSED, buffer.close());
    EXPECT_FALSE(buffer.isOpen());
    EXPECT_EQ(-1, buffer.write(std::string("x")));
    unsigned char* block = static_cast<unsigned char*>(std::malloc(1));
    // A failed assign does not take ownership, so the caller frees the block below. If the closed
    // buffer released it too, it would be freed twice.
    EXPECT_EQ(-1, buffer.assign(block, 1));
    std::free(block);
}
