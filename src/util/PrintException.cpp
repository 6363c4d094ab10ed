#include "util/PrintException.h"

#include <vemo/util/FileUtils.h>
#include <vemo/util/StringUtils.h>

PrintException::PrintException(const std::string& reason, const char* file, int line)
    : m_hasCause(false) {
    PrintException::initMessage(reason, file, line);
}

PrintException::PrintException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : m_hasCause(true) {
    PrintException::initMessage(reasonWithCause(reason, cause), file, line);
}

PrintException::PrintException(NoMessage, bool hasCause) : m_hasCause(hasCause) {}

PrintException::~PrintException() {}

const char* PrintException::what() const noexcept {
    return m_message.c_str();
}

std::string PrintException::getMessage() const {
    return m_message;
}

std::string PrintException::getExceptionStack() const {
    return getMessage();
}

void PrintException::initMessage(const std::string& reason, const char* file, int line) {
    std::string message("Exception in: ");
    message += vemo::util::getOnlyFilenameOfFullFilename(file != nullptr ? file : "");
    message += ":";
    message += vemo::util::int2String(line);
    message += ", Grund: ";
    message += reason;
    m_message.swap(message);
}

std::string PrintException::reasonWithCause(const std::string& reason, const std::exception& cause) {
    return vemo::util::getFormattedString(1024, "%s ---- %s", reason.c_str(), cause.what());
}
