// Conversion of the XML parser's 16-bit text into the component's
// ISO-8859-15 strings (characters outside ISO-8859-15 become '?').
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <string>

class PrintXMLUtil {
public:
    // A null text gives "". Traced under "PrintXMLUtil::XercesCHToInternalString".
    static std::string XercesCHToInternalString(const XMLCh* text);
};
