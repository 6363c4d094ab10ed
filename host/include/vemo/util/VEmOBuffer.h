// Host byte buffer (stand-in): the target of one artefact's output.
//
// Contract: a new buffer is open, empty, with its read position at 0.
// write appends bytes (data + offset, length bytes) and answers the number
// written, or -1 when the buffer is closed, the arguments are invalid or
// memory runs out. assign replaces the whole content by a block allocated
// with malloc/calloc and takes the block over (it is released with free);
// when assign refuses (closed buffer, null block with a length) the block
// stays the caller's. read copies from the read position and advances it.
// close refuses further writes; reset empties, rewinds and reopens. The
// buffer owns its bytes and frees them on destruction; it is not copyable.
// Every operation is virtual so that other storage (a file) can derive and
// replace it; the memory form keeps its bytes in one contiguous block.
// Not thread-safe: the host calls in from one thread at a time.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace util {

class VEMOHOST_API VEmOBuffer {
public:
    enum Status { STATUS_OK = 0, STATUS_CLOSED = 1, STATUS_ERROR = 2 };

    VEmOBuffer();
    virtual ~VEmOBuffer();
    VEmOBuffer(const VEmOBuffer&) = delete;
    VEmOBuffer& operator=(const VEmOBuffer&) = delete;

    virtual int getStatus() const;
    // Pushes pending bytes to the storage; the status.
    virtual int flush();
    // Bytes held.
    virtual unsigned long size() const;
    // Bytes between the read position and the end.
    virtual unsigned long available() const;
    // Drops every byte, rewinds and reopens; STATUS_OK.
    virtual int reset();
    // Read position back to 0; the status.
    virtual int rewind();
    // No further writes; STATUS_CLOSED.
    virtual int close();
    // Replaces the content by data (length bytes) and takes data over.
    // Answers 0, or -1 when refused.
    virtual int assign(unsigned char* data, unsigned long length);
    // Appends data[offset .. offset + length).
    virtual long write(const unsigned char* data, unsigned long offset, unsigned long length);
    virtual long write(const std::string& text);
    // Copies up to length bytes to target + offset; the count copied (0 at the end),
    // -1 for invalid arguments.
    virtual long read(unsigned char* target, unsigned long offset, unsigned long length);
    // The next byte (0..255), or -1 at the end.
    virtual int read();

    // The bytes held (null when empty); valid until the next change.
    const unsigned char* getData() const { return data_; }
    std::string toString() const;

protected:
    void setStatus(int status) { status_ = status; }

private:
    bool reserve(unsigned long needed);
    void release();

    unsigned char* data_;
    unsigned long size_;
    unsigned long capacity_;
    unsigned long readPosition_;
    int status_;
};

} // namespace util
} // namespace vemo
