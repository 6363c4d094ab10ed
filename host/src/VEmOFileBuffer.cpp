/*
 * Writes bytes straight to a regular file through a POSIX descriptor, without a buffer of its own,
 * so flush only reports the status and the read methods refuse. The constructor opens and checks
 * the file; if that fails, fd_ stays -1 and write and assign return -1. Both send their bytes
 * through writeAll, which also counts them in written_. An error recorded by fail blocks further
 * output until a reset on a still open descriptor succeeds.
 */
#include "vemo/util/VEmOFileBuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace vemo {
namespace util {

VEmOFileBuffer::VEmOFileBuffer(const std::string& fileName, std::ios_base::openmode mode)
    : fileName_(fileName), fd_(-1), errorNumber_(0), written_(0) {
    // An embedded zero byte would end the name early at c_str(), and a different file would be
    // opened.
    if (fileName.empty() || fileName.find('\0') != std::string::npos) {
        fail(EINVAL);
        return;
    }
    // O_NONBLOCK: opening a FIFO must not wait for a reader before it is refused.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    // Truncation is not requested from open: it waits until the checks below have passed, so a
    // refused file keeps its content.
    if ((mode & std::ios_base::app) != 0)
        flags |= O_APPEND;
    int fd = ::open(fileName.c_str(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        fail(errno);
        return;
    }
    struct stat info;
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    else if (info.st_nlink > 1)
        // A second hard link would carry the writes to a file elsewhere.
        error = EMLINK;
    if (error != 0) {
        ::close(fd);
        fail(error);
        return;
    }
    const int current = ::fcntl(fd, F_GETFL);
    if (current < 0 || ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK) != 0 ||
        ((mode & std::ios_base::trunc) != 0 && ::ftruncate(fd, 0) != 0)) {
        // Saved before ::close, which may change errno.
        error = errno;
        ::close(fd);
        fail(error);
        return;
    }
    fd_ = fd;
}

VEmOFileBuffer::~VEmOFileBuffer() {
    if (fd_ >= 0)
        ::close(fd_);
}

void VEmOFileBuffer::fail(int errorNumber) {
    errorNumber_ = errorNumber;
    setStatus(STATUS_ERROR);
}

bool VEmOFileBuffer::writeAll(const unsigned char* data, unsigned long length) {
    // ::write may take fewer bytes than asked: if it takes 60 of 100, the next round sends the
    // other 40. After a failure the bytes already sent remain in the file and in written_.
    while (length > 0) {
        const size_t chunk = length > static_cast<unsigned long>(std::numeric_limits<ssize_t>::max())
                                 ? static_cast<size_t>(std::numeric_limits<ssize_t>::max())
                                 : static_cast<size_t>(length);
        const ssize_t done = ::write(fd_, data, chunk);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            return false;
        }
        if (done == 0) {
            fail(EIO);
            return false;
        }
        data += done;
        length -= static_cast<unsigned long>(done);
        written_ += static_cast<unsigned long>(done);
    }
    return true;
}

int VEmOFileBuffer::flush() { return getStatus(); }

// Counts bytes sent since opening or the last reset or assign, not the file's length: 20 bytes
// appended to a file of 100 give 20.
unsigned long VEmOFileBuffer::size() const { return written_; }

unsigned long VEmOFileBuffer::available() const { return 0; }

int VEmOFileBuffer::reset() {
    if (fd_ < 0)
        return getStatus();
    // Truncating does not move the file offset; without the seek, the next write could start at
    // the old offset and leave a gap of zero bytes.
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) < 0) {
        fail(errno);
        return getStatus();
    }
    written_ = 0;
    errorNumber_ = 0;
    setStatus(STATUS_OK);
    return getStatus();
}

int VEmOFileBuffer::close() {
    if (fd_ >= 0) {
        const int result = ::close(fd_);
        // Cleared whatever the result, so neither a second close nor the destructor can hit a
        // descriptor number that has been reused.
        fd_ = -1;
        if (result != 0 && errno != EINTR) {
            fail(errno);
            return getStatus();
        }
    }
    if (getStatus() == STATUS_OK)
        setStatus(STATUS_CLOSED);
    return getStatus();
}

int VEmOFileBuffer::assign(unsigned char* data, unsigned long length) {
    if (getStatus() != STATUS_OK || fd_ < 0 || (data == nullptr && length != 0))
        return -1;
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) < 0) {
        fail(errno);
        return -1;
    }
    written_ = 0;
    if (!writeAll(data, length))
        return -1;
    // data is taken over only on success and must come from malloc; on -1 the caller still owns
    // it.
    std::free(data);
    return 0;
}

long VEmOFileBuffer::write(const unsigned char* data, unsigned long offset, unsigned long length) {
    if (getStatus() != STATUS_OK || fd_ < 0)
        return -1;
    if (length == 0)
        return 0;
    if (data == nullptr || offset > std::numeric_limits<unsigned long>::max() - length ||
        length > static_cast<unsigned long>(std::numeric_limits<long>::max()))
        return -1;
    if (!writeAll(data + offset, length))
        return -1;
    return static_cast<long>(length);
}

long VEmOFileBuffer::read(unsigned char*, unsigned long, unsigned long) { return -1; }

int VEmOFileBuffer::read() { return -1; }

} // namespace util
} // namespace vemo
