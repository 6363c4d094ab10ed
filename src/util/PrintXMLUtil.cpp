#include "util/PrintXMLUtil.h"

#include "util/PrintLog.h"

#include <vemo/xml/XmlUtils.h>

namespace {

// Latin-1 characters that ISO-8859-15 has at the same place convert one to
// one; anything else (the euro sign and its seven sisters, characters beyond)
// goes through the host conversion.
bool sameInLatin9(XMLCh c) {
    if (c >= 0x100) {
        return false;
    }
    switch (c) {
    case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
        return false;
    default:
        return true;
    }
}

std::string toLatin9(const XMLCh* text) {
    if (text == nullptr) {
        return std::string();
    }
    size_t length = 0;
    while (text[length] != 0) {
        if (text[length] >= 0x80 && !sameInLatin9(text[length])) {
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

void PrintXMLUtil::appendInternalString(std::string& out, const XMLCh* text, size_t length) {
    // One pass through a small buffer, appended piece by piece; undone for a
    // character that Latin-9 holds elsewhere (then the converter takes the
    // whole text).
    const size_t start = out.size();
    char buffer[256];
    const XMLCh* next = text;
    while (length > 0) {
        const size_t piece = length < sizeof(buffer) ? length : sizeof(buffer);
        for (size_t i = 0; i < piece; ++i) {
            const XMLCh c = next[i];
            if (c >= 0x80 && !sameInLatin9(c)) {
                out.resize(start);
                out += vemo::xml::StrX(text).toLatin9();
                return;
            }
            buffer[i] = static_cast<char>(c);
        }
        out.append(buffer, piece);
        next += piece;
        length -= piece;
    }
}
