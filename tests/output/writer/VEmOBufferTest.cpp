/*
 * Checks VEmOBuffer as a growing byte store with a read position: writes append, reads consume
 * from the front, and assign() replaces the content with a malloc'ed block. close() stops further
 * writes but keeps the content, while reset() empties the buffer and opens it again. Refused calls
 * answer -1 and must leave both the content and the caller's memory as they were.
 */
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using vemo::util::VEmOBuffer;

namespace {
const unsigned char* bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
} // namespace

TEST(VEmOBuffer, GrowsOverManyWritesWithoutLosingBytes) {
    VEmOBuffer buffer;
    std::string expected;
    // Pieces are 14 to 17 bytes long, 32890 bytes in total, so the storage has to grow repeatedly.
    for (int i = 0; i < 2000; ++i) {
        std::string piece = "<feld nr=\"" + std::to_string(i) + "\"/>";
        ASSERT_EQ(static_cast<long>(piece.size()), buffer.write(piece));
        expected += piece;
    }
    EXPECT_EQ(expected, buffer.toString());
    EXPECT_EQ(expected.size(), buffer.available());
}

TEST(VEmOBuffer, WritingItsOwnBytesSurvivesGrowth) {
    VEmOBuffer buffer;
    buffer.write(std::string(200, 'x') + "END");
    // Appending the buffer's own content forces a reallocation mid-call.
    ASSERT_EQ(203, buffer.write(buffer.getData(), 0, buffer.size()));
    EXPECT_EQ(406ul, buffer.size());
    // The first copy holds END at 200 to 202 and the second starts at 203, with its END at 403.
    // Growth that released the old block before copying from it would break this.
    EXPECT_EQ("ENDxxx", buffer.toString().substr(200, 6));
    EXPECT_EQ("END", buffer.toString().substr(403));
}

TEST(VEmOBuffer, RefusesInvalidArgumentsAndWritesAfterClose) {
    VEmOBuffer buffer;
    EXPECT_EQ(-1, buffer.write(nullptr, 0, 3));
    // Offset plus length wraps around to 1 here, so a check on the plain sum would let it through.
    EXPECT_EQ(-1, buffer.write(bytes("abc"), std::numeric_limits<unsigned long>::max(), 2));
    // Null is accepted when there is nothing to copy.
    EXPECT_EQ(0, buffer.write(nullptr, 0, 0));
    unsigned char block[1];
    EXPECT_EQ(-1, buffer.read(nullptr, 0, 1));
    EXPECT_EQ(-1, buffer.read(block, std::numeric_limits<unsigned long>::max(), 1));
    EXPECT_EQ(0ul, buffer.size());

    buffer.write(std::string("kept"));
    EXPECT_EQ(VEmOBuffer::STATUS_CLOSED, buffer.close());
    EXPECT_EQ(-1, buffer.write(std::string("lost")));
    unsigned char* refused = static_cast<unsigned char*>(std::malloc(4));
    EXPECT_EQ(-1, buffer.assign(refused, 4));
    std::free(refused); // a refused block stays the caller's
    EXPECT_EQ("kept", buffer.toString());

    EXPECT_EQ(VEmOBuffer::STATUS_OK, buffer.reset());
    EXPECT_EQ(0ul, buffer.size());
    EXPECT_EQ(3, buffer.write(std::string("new")));
}

TEST(VEmOBuffer, ReadsFromItsPositionUntilTheEnd) {
    VEmOBuffer buffer;
    // At the end the single-byte read answers -1, whereas the block read further down answers 0.
    EXPECT_EQ(-1, buffer.read());
    buffer.write(std::string("abcde"));
    unsigned char target[8] = {0};
    EXPECT_EQ(2, buffer.read(target, 0, 2));
    EXPECT_EQ(3ul, buffer.available());
    EXPECT_EQ(3, buffer.read(target, 2, 10)); // only what is left
    EXPECT_EQ(0, std::memcmp(target, "abcde", 5));
    EXPECT_EQ(0, buffer.read(target, 0, 1));
    EXPECT_EQ(-1, buffer.read());
    // Reading moves the position and discards nothing, so the bytes can be read again.
    buffer.rewind();
    EXPECT_EQ('a', buffer.read());
}

TEST(VEmOBuffer, AssignAfterWritesHoldsExactlyTheBlock) {
    VEmOBuffer buffer;
    // 16 bytes, longer than the assigned block, so a leftover tail would show up.
    buffer.write(std::string("previous content"));
    unsigned char* block = static_cast<unsigned char*>(std::calloc(3, 1));
    block[0] = 'P';
    ASSERT_EQ(0, buffer.assign(block, 3));
    EXPECT_EQ(std::string("P\0\0", 3), buffer.toString());
    buffer.write(std::string("+"));  // writes go on after the assigned block
    EXPECT_EQ(std::string("P\0\0+", 4), buffer.toString());
    // An empty assignment clears the buffer.
    EXPECT_EQ(0, buffer.assign(nullptr, 0));
    EXPECT_EQ(0ul, buffer.size());
}
