// Host byte buffer over a file (stand-in): the target of a dump that the
// caller asked to go to a file.
//
// Contract: the constructor opens the file for writing, never following a
// symbolic link in its last component and only when it is a regular file
// without a second hard link (EMLINK otherwise; the checks are made on the
// opened file, before anything is truncated), or made new, readable and
// writable by the owner only. std::ios::trunc empties an existing file,
// std::ios::app appends; without either writing starts at the beginning. A file that cannot be opened leaves the buffer in
// STATUS_ERROR (isOpen false, getErrorNumber the errno); every write then
// answers -1. Writes go straight to the file (nothing is held back), so a
// refused write is reported by the call that made it: -1 and STATUS_ERROR
// from then on. assign replaces the file's content by the block and frees
// the block (malloc'ed) once written; refused, the block stays the caller's.
// The buffer is write-only: reads answer -1. close and the destructor close
// the file. Not thread-safe.
#pragma once

#include "vemo/util/VEmOBuffer.h"

#include <ios>
#include <string>

namespace vemo {
namespace util {

class VEMOHOST_API VEmOFileBuffer : public VEmOBuffer {
public:
    VEmOFileBuffer(const std::string& fileName, std::ios_base::openmode mode);
    ~VEmOFileBuffer() override;

    int flush() override;
    // Bytes written since the file was opened or last emptied.
    unsigned long size() const override;
    unsigned long available() const override;
    // Empties the file and reopens the buffer for writing.
    int reset() override;
    int close() override;
    int assign(unsigned char* data, unsigned long length) override;
    using VEmOBuffer::write;
    long write(const unsigned char* data, unsigned long offset, unsigned long length) override;
    long read(unsigned char* target, unsigned long offset, unsigned long length) override;
    int read() override;

    bool isOpen() const { return fd_ >= 0; }
    int getErrorNumber() const { return errorNumber_; }
    const std::string& getFileName() const { return fileName_; }

private:
    bool writeAll(const unsigned char* data, unsigned long length);
    void fail(int errorNumber);

    std::string fileName_;
    int fd_;
    int errorNumber_;
    unsigned long written_;
};

} // namespace util
} // namespace vemo
