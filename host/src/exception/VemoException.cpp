/*
 * Carries a message with an error code and a subsystem number; the pointer from what() is valid
 * only while the exception object lives.
 */
#include "vemo/exception/VemoException.h"

namespace vemo {
namespace exception {

VemoException::VemoException(const std::string& message, int errorcode, int subsystem)
    : message_(message), errorcode_(errorcode), subsystem_(subsystem) {}

VemoException::~VemoException() = default;

const char* VemoException::what() const noexcept { return message_.c_str(); }

} // namespace exception
} // namespace vemo
