/*
 * Both constructors hand reason, file and line to PrintException, the second also the causing
 * exception; the class holds no data of its own.
 */
#include "util/UnloadablePrintXmlException.h"

UnloadablePrintXmlException::UnloadablePrintXmlException(const std::string& reason, const char* file, int line)
    : PrintException(reason, file, line) {}

UnloadablePrintXmlException::UnloadablePrintXmlException(const std::string& reason, const char* file, int line, const std::exception& cause)
    : PrintException(reason, file, line, cause) {}

UnloadablePrintXmlException::~UnloadablePrintXmlException() = default;
