/*
 * Forwards each writer operation to a byte buffer that is held by plain pointer. The pointer is
 * the only state: it may start as null, and setVEmOBuffer can connect or replace it between calls.
 * Each forwarding method runs assertBufferIsAvailable first, so the dereference that follows is
 * reached only with a non-null pointer.
 */
#include "output/OutputWriterVEmOBuffer.h"

#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

#include <vemo/util/VEmOBuffer.h>

namespace vemo {
namespace print {
namespace output {

namespace {
const char* const NO_BUFFER_MESSAGE = "Datensenke ist NULL. Daten werden NICHT ausgegeben! - Aufruf wird abgebrochen";
}

OutputWriterVEmOBuffer::OutputWriterVEmOBuffer(vemo::util::VEmOBuffer* buffer) : m_buffer(buffer) {}

OutputWriterVEmOBuffer::~OutputWriterVEmOBuffer() {}

// Returns normally only if a buffer is set, so callers need no result to test. A new forwarding
// method must call it before using m_buffer.
void OutputWriterVEmOBuffer::assertBufferIsAvailable() const {
    if (m_buffer != nullptr) {
        return;
    }
    // Logged before the throw, so the message is recorded even if a caller swallows the exception.
    VEMOPRINT_LOGTEXT_FATAL(std::string(NO_BUFFER_MESSAGE));
    throw IllegalStateException(NO_BUFFER_MESSAGE, __FILE__, __LINE__);
}

int OutputWriterVEmOBuffer::getStatus() const {
    assertBufferIsAvailable();
    return m_buffer->getStatus();
}

int OutputWriterVEmOBuffer::flush() {
    assertBufferIsAvailable();
    return m_buffer->flush();
}

unsigned long OutputWriterVEmOBuffer::size() const {
    assertBufferIsAvailable();
    return m_buffer->size();
}

unsigned long OutputWriterVEmOBuffer::available() const {
    assertBufferIsAvailable();
    return m_buffer->available();
}

int OutputWriterVEmOBuffer::reset() {
    assertBufferIsAvailable();
    return m_buffer->reset();
}

int OutputWriterVEmOBuffer::close() {
    assertBufferIsAvailable();
    return m_buffer->close();
}

int OutputWriterVEmOBuffer::assign(unsigned char* data, unsigned long length) {
    assertBufferIsAvailable();
    return m_buffer->assign(data, length);
}

long OutputWriterVEmOBuffer::write(const unsigned char* data, unsigned long offset, unsigned long length) {
    assertBufferIsAvailable();
    return m_buffer->write(data, offset, length);
}

long OutputWriterVEmOBuffer::read(unsigned char* target, unsigned long offset, unsigned long length) {
    assertBufferIsAvailable();
    return m_buffer->read(target, offset, length);
}

int OutputWriterVEmOBuffer::read() {
    assertBufferIsAvailable();
    return m_buffer->read();
}

// Null is accepted here without complaint; it shows up only at the next operation, which then
// throws.
void OutputWriterVEmOBuffer::setVEmOBuffer(vemo::util::VEmOBuffer* buffer) { m_buffer = buffer; }

} // namespace output
} // namespace print
} // namespace vemo
