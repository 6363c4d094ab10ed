/*
 * Holds a growing byte block in memory that is filled at its end and read from a separate
 * position. Content comes in through write, which appends, or through assign, which takes over a
 * finished block; reading advances readPosition_ and leaves the bytes in place. status_ gates
 * write and assign, while reading still works after close. The block is managed with realloc and
 * free, readPosition_ stays within size_, and size_ stays within capacity_.
 */
#include "vemo/util/VEmOBuffer.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace vemo {
namespace util {

VEmOBuffer::VEmOBuffer() : data_(nullptr), size_(0), capacity_(0), readPosition_(0), status_(STATUS_OK) {}

VEmOBuffer::~VEmOBuffer() { release(); }

// Leaves status_ alone, so a caller such as reset decides whether the buffer is usable again.
void VEmOBuffer::release() {
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    readPosition_ = 0;
}

bool VEmOBuffer::reserve(unsigned long needed) {
    if (needed <= capacity_)
        return true;
    // Doubling keeps reallocations rare when many small writes follow each other: with capacity
    // 256 and 1000 bytes needed, grown goes 256, 512, 1024.
    unsigned long grown = capacity_ < 256 ? 256 : capacity_;
    while (grown < needed) {
        // Another doubling would wrap around, so the exact need is taken instead.
        if (grown > std::numeric_limits<unsigned long>::max() / 2) {
            grown = needed;
            break;
        }
        grown *= 2;
    }
    void* block = std::realloc(data_, grown);
    // A failed realloc leaves the old block valid; data_ is replaced only after this test, so the
    // content survives.
    if (block == nullptr)
        return false;
    data_ = static_cast<unsigned char*>(block);
    capacity_ = grown;
    return true;
}

int VEmOBuffer::getStatus() const { return status_; }

int VEmOBuffer::flush() { return status_; }

unsigned long VEmOBuffer::size() const { return size_; }

unsigned long VEmOBuffer::available() const { return size_ - readPosition_; }

int VEmOBuffer::reset() {
    release();
    status_ = STATUS_OK;
    return status_;
}

int VEmOBuffer::rewind() {
    readPosition_ = 0;
    return status_;
}

int VEmOBuffer::close() {
    status_ = STATUS_CLOSED;
    return status_;
}

// On 0 the buffer owns data, which must come from malloc because it is later freed or reallocated;
// on -1 ownership does not change.
int VEmOBuffer::assign(unsigned char* data, unsigned long length) {
    if (status_ != STATUS_OK || (data == nullptr && length != 0))
        return -1;
    if (data == data_) {
        // The block already held: only its length changes, never beyond the block.
        if (length > capacity_)
            return -1;
        size_ = length;
        readPosition_ = 0;
        return 0;
    }
    release();
    data_ = data;
    size_ = length;
    capacity_ = length;
    return 0;
}

long VEmOBuffer::write(const unsigned char* data, unsigned long offset, unsigned long length) {
    if (status_ != STATUS_OK)
        return -1;
    if (length == 0)
        return 0;
    // Neither sum may wrap, and length must fit the signed return type.
    if (data == nullptr || offset > std::numeric_limits<unsigned long>::max() - length ||
        length > static_cast<unsigned long>(std::numeric_limits<long>::max()) ||
        size_ > std::numeric_limits<unsigned long>::max() - length)
        return -1;
    // Bytes taken from this very buffer survive a reallocation.
    const bool own = data_ != nullptr && data >= data_ && data < data_ + capacity_;
    const unsigned long ownStart = own ? static_cast<unsigned long>(data - data_) : 0;
    if (!reserve(size_ + length)) {
        // Later bytes would leave a hole in the output: refuse them too.
        status_ = STATUS_ERROR;
        return -1;
    }
    const unsigned char* source = own ? data_ + ownStart : data;
    // A source inside this buffer may overlap the target range, which memcpy does not allow.
    std::memmove(data_ + size_, source + offset, length);
    size_ += length;
    return static_cast<long>(length);
}

long VEmOBuffer::write(const std::string& text) {
    return write(reinterpret_cast<const unsigned char*>(text.data()), 0, text.size());
}

long VEmOBuffer::read(unsigned char* target, unsigned long offset, unsigned long length) {
    if (length == 0)
        return 0;
    if (target == nullptr || offset > std::numeric_limits<unsigned long>::max() - length)
        return -1;
    // With size 10, position 7 and a request for 5 bytes, count is 3. At the end the result is 0,
    // whereas the single-byte read gives -1.
    unsigned long count = available() < length ? available() : length;
    if (count > static_cast<unsigned long>(std::numeric_limits<long>::max()))
        count = static_cast<unsigned long>(std::numeric_limits<long>::max());
    if (count != 0)
        std::memcpy(target + offset, data_ + readPosition_, count);
    readPosition_ += count;
    return static_cast<long>(count);
}

int VEmOBuffer::read() {
    if (readPosition_ >= size_)
        return -1;
    return data_[readPosition_++];
}

std::string VEmOBuffer::toString() const {
    return size_ == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data_), size_);
}

} // namespace util
} // namespace vemo
