// Base of all exceptions of the component.
//
// Contract: the message is "Exception in: <file name>:<line>, Grund: <reason>";
// with a cause the reason becomes "<reason> ---- <cause.what()>" (cut at 1023
// characters). Throw by value, catch by reference. Throwers pass __FILE__ and
// __LINE__.
#pragma once

#include "util/Export.h"

#include <exception>
#include <string>

class PrintException : public std::exception {
public:
    PrintException(const std::string& reason, const char* file, int line);
    PrintException(const std::string& reason, const char* file, int line, const std::exception& cause);
    ~PrintException() override;

    const char* what() const noexcept override;
    virtual std::string getMessage() const;
    virtual std::string getExceptionStack() const;
    virtual void initMessage(const std::string& reason, const char* file, int line);

    bool hasCause() const { return m_hasCause; }

protected:
    // For subclasses that build the message themselves (after their own fields are set).
    struct NoMessage {};
    PrintException(NoMessage, bool hasCause);
    // The reason extended by the cause's text ("%s ---- %s", bound 1024).
    static std::string reasonWithCause(const std::string& reason, const std::exception& cause);
    void setMessage(const std::string& message) { m_message = message; }

private:
    std::string m_message;
    bool m_hasCause;
};
