#include "util/PrintXMLUtil.h"

#include "util/PrintLog.h"

#include <vemo/xml/XmlUtils.h>

namespace {

// Plain ASCII converts one to one; anything else goes through the host conversion.
std::string toLatin9(const XMLCh* text) {
    if (text == nullptr) {
        return std::string();
    }
    size_t length = 0;
    while (text[length] != 0) {
        if (text[length] >= 0x80) {
            return vemo::xml::StrX(text).toLatin9();
        }
        ++length;
    }
    std::string result(length, '\0');
    for (size_t i = 0; i < length; ++i) {
        result[i] = static_cast<char>(text[i]);
    }
    return result;
}

} // namespace

std::string PrintXMLUtil::XercesCHToInternalString(const XMLCh* text) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "PrintXMLUtil::XercesCHToInternalString");
    std::string result = toLatin9(text);
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "PrintXMLUtil::XercesCHToInternalString");
    return result;
}
