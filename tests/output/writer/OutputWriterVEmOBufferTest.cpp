/*
 * Checks that OutputWriterVEmOBuffer passes writes, reads, state queries and block handover on to
 * the VEmOBuffer it points at. Results are read back from the buffer itself, so a writer that kept
 * bytes to itself would fail. The writer only borrows its buffer: it can start without one, be
 * pointed at another, and be destroyed while the buffers live on. Without a buffer each listed
 * operation has to log one fatal line and throw.
 */
#include "output/OutputWriterVEmOBuffer.h"
#include "util/BaseIntrusivePtr.h"
#include "util/IllegalStateException.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VEmOBuffer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::output::OutputWriter;
using vemo::print::output::OutputWriterVEmOBuffer;
using vemo::util::VEmOBuffer;

namespace {

// Matched twice per call below, as the fatal log line and behind "Grund: " in the exception text,
// so both must carry the same wording.
const char* const NO_BUFFER = "Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird abgebrochen";

const unsigned char* bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

// Copies by size, so embedded zero bytes survive. The caller owns the block until assign() accepts
// it.
unsigned char* mallocBlock(const std::string& content) {
    unsigned char* block = static_cast<unsigned char*>(std::malloc(content.size()));
    std::memcpy(block, content.data(), content.size());
    return block;
}

// Counts the calls that reach it and never frees anything on close.
class RecordingBuffer : public VEmOBuffer {
public:
    // The overrides count and then run the base class, so the buffer's status still changes as
    // usual.
    int flushes = 0;
    int closes = 0;
    int flush() override {
        ++flushes;
        return VEmOBuffer::flush();
    }
    int close() override {
        ++closes;
        return VEmOBuffer::close();
    }
};

} // namespace

TEST(OutputWriterVEmOBuffer, WritesAppendThroughTheInterface) {
    VEmOBuffer buffer;
    BaseIntrusivePtr<OutputWriter> writer(new OutputWriterVEmOBuffer(&buffer));
    EXPECT_EQ(5, writer->write(bytes("<dump"), 0, 5));
    // Skips "xx" and appends "/>", which makes 5 + 2 = 7 bytes in the buffer.
    EXPECT_EQ(2, writer->write(bytes("xx/>"), 2, 2)); // second argument: offset into the bytes
    EXPECT_EQ("<dump/>", buffer.toString());
    EXPECT_EQ(7ul, writer->size());
    EXPECT_EQ(VEmOBuffer::STATUS_OK, writer->getStatus());

    unsigned char target[8] = {0};
    // The offset applies to the target here: target[0] stays untouched and "<du" lands at 1 to 3.
    // That leaves 7 - 3 = 4 bytes, the next one being 'm'.
    EXPECT_EQ(3, writer->read(target, 1, 3));
    EXPECT_EQ(0, std::memcmp(target + 1, "<du", 3));
    EXPECT_EQ(4ul, writer->available());
    EXPECT_EQ('m', writer->read());
}

TEST(OutputWriterVEmOBuffer, AssignHandsTheBlockOverToTheBuffer) {
    VEmOBuffer buffer;
    OutputWriterVEmOBuffer writer(&buffer);
    writer.write(bytes("old"), 0, 3);
    // The explicit length 15 (8 + 1 + 6) keeps the zero byte and what follows it; "old" has to
    // vanish, not stay in front.
    std::string pdf("%PDF-1.3\0binary", 15);
    EXPECT_EQ(0, writer.assign(mallocBlock(pdf), pdf.size())); // the buffer frees it (ASan checks)
    EXPECT_EQ(pdf, buffer.toString());
    EXPECT_EQ(pdf.size(), writer.size());
}

TEST(OutputWriterVEmOBuffer, WithoutBufferEveryOperationLogsAndThrows) {
    OutputWriterVEmOBuffer writer;
    unsigned char scratch[4];
    // scratch is stack memory, so the assign entry relies on the call throwing before the block is
    // taken over.
    const std::function<void()> calls[] = {
        [&] { writer.getStatus(); },
        [&] { writer.flush(); },
        [&] { writer.size(); },
        [&] { writer.available(); },
        [&] { writer.reset(); },
        [&] { writer.close(); },
        [&] { writer.assign(scratch, 0); },
        [&] { writer.write(bytes("x"), 0, 1); },
        [&] { writer.read(scratch, 0, 1); },
        [&] { writer.read(); },
    };
    for (size_t i = 0; i < sizeof(calls) / sizeof(calls[0]); ++i) {
        // A new capture per call makes the count below belong to this call alone.
        ScopedLogCapture capture(Level::Fatal);
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " did not throw";
        } catch (const IllegalStateException& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(std::string("Grund: ") + NO_BUFFER)) << e.what();
        }
        EXPECT_EQ(1u, capture.sink().count(Level::Fatal, NO_BUFFER)) << "call " << i;
    }
}

TEST(OutputWriterVEmOBuffer, SetVEmOBufferRedirectsAndLeavesTheOldBufferAlone) {
    RecordingBuffer first;
    VEmOBuffer second;
    {
        OutputWriterVEmOBuffer writer; // no buffer yet
        writer.setVEmOBuffer(&first);  // never fails on its own
        writer.write(bytes("a"), 0, 1);
        writer.setVEmOBuffer(&second);
        writer.write(bytes("b"), 0, 1);
    } // destroying the writer neither flushes nor closes
    EXPECT_EQ("a", first.toString());
    EXPECT_EQ("b", second.toString());
    EXPECT_EQ(0, first.flushes);
    EXPECT_EQ(0, first.closes);
    // Still open after being replaced and after the writer's end; closing is left to the buffer's
    // owner.
    EXPECT_EQ(VEmOBuffer::STATUS_OK, first.getStatus());
}
