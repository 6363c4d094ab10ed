// Byte sink of the output channels.
//
// Contract: a channel receives the writer in prepareOutput and hands its
// bytes to it: write appends (bytes, offset into them, count), assign hands a
// whole malloc'ed block over to the target, which then owns it. Results are
// the target's own. The writer is held by BaseIntrusivePtr for one request;
// it never owns its target.
#pragma once

#include "util/BaseObject.h"

namespace vemo {
namespace print {
namespace output {

class OutputWriter : public BaseObject {
public:
    ~OutputWriter() override;

    virtual int getStatus() const = 0;
    virtual int flush() = 0;
    virtual unsigned long size() const = 0;
    virtual unsigned long available() const = 0;
    virtual int reset() = 0;
    virtual int close() = 0;
    virtual int assign(unsigned char* data, unsigned long length) = 0;
    virtual long write(const unsigned char* data, unsigned long offset, unsigned long length) = 0;
    virtual long read(unsigned char* target, unsigned long offset, unsigned long length) = 0;
    virtual int read() = 0;
};

} // namespace output
} // namespace print
} // namespace vemo
