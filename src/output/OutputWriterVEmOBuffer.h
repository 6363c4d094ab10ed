// Output writer into a host byte buffer.
//
// Contract: every operation passes its arguments unchanged to the buffer and
// returns the buffer's result. Without a buffer each operation logs FATAL
// "Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird
// abgebrochen" and throws IllegalStateException with that text; no byte is
// passed on. The buffer is not owned: the supplier keeps it alive for the
// writer's lifetime; the writer neither flushes, closes nor deletes it.
// setVEmOBuffer redirects all later calls and leaves the old buffer alone.
#pragma once

#include "output/OutputWriter.h"

namespace vemo {
namespace util {
class VEmOBuffer;
}
} // namespace vemo

namespace vemo {
namespace print {
namespace output {

class OutputWriterVEmOBuffer : public OutputWriter {
public:
    explicit OutputWriterVEmOBuffer(vemo::util::VEmOBuffer* buffer = nullptr);
    ~OutputWriterVEmOBuffer() override;

    int getStatus() const override;
    int flush() override;
    unsigned long size() const override;
    unsigned long available() const override;
    int reset() override;
    int close() override;
    int assign(unsigned char* data, unsigned long length) override;
    long write(const unsigned char* data, unsigned long offset, unsigned long length) override;
    long read(unsigned char* target, unsigned long offset, unsigned long length) override;
    int read() override;
    virtual void setVEmOBuffer(vemo::util::VEmOBuffer* buffer);

    vemo::util::VEmOBuffer* getVEmOBuffer() const { return m_buffer; }

protected:
    void assertBufferIsAvailable() const;

private:
    vemo::util::VEmOBuffer* m_buffer;
};

} // namespace output
} // namespace print
} // namespace vemo
