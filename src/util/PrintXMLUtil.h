// Conversion of the XML parser's 16-bit text into the component's
// ISO-8859-15 strings (characters outside ISO-8859-15 become '?').
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>

class PrintXMLUtil {
public:
    // A null text gives "". Traced under "PrintXMLUtil::XercesCHToInternalString".
    static std::string XercesCHToInternalString(const XMLCh* text);
    // Appends the conversion of text (length characters, followed by a 0) to
    // out, reusing its buffer; not traced.
    static void appendInternalString(std::string& out, const XMLCh* text, size_t length);
};
