// Host exception: a message, an error code and the number of the host
// subsystem that raised it. Thrown by value, caught by const reference.
#pragma once

#include "vemo/HostExport.h"

#include <exception>
#include <string>

namespace vemo {
namespace exception {

class VEMOHOST_API VemoException : public std::exception {
public:
    explicit VemoException(const std::string& message, int errorcode = 0, int subsystem = 0);
    ~VemoException() override;

    const char* what() const noexcept override;
    const std::string& getMessage() const { return message_; }
    int getErrorcode() const { return errorcode_; }
    int getSubsystem() const { return subsystem_; }

private:
    std::string message_;
    int errorcode_;
    int subsystem_;
};

} // namespace exception
} // namespace vemo
