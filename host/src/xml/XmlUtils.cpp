#include "vemo/xml/XmlUtils.h"

#include <cstring>

namespace vemo {
namespace xml {

namespace {

bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Characters an encoding name may hold (EncName of the XML grammar).
bool isValidEncodingName(const std::string& name) {
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool other = (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!(letter || (i > 0 && other)))
            return false;
    }
    return true;
}

// Position just after the pseudo-attribute name at pos inside the
// declaration [begin, end) or npos; pos is where the name starts.
size_t findPseudoAttribute(const std::string& text, size_t begin, size_t end, const char* name) {
    size_t length = std::strlen(name);
    for (size_t pos = begin; pos + length <= end; ++pos) {
        if (text.compare(pos, length, name) == 0 && pos > 0 && isXmlBlank(text[pos - 1]))
            return pos;
    }
    return std::string::npos;
}

// Position and length of the value of the pseudo-attribute starting at
// pos (inside the quotes); false when malformed.
bool pseudoAttributeValue(const std::string& text, size_t pos, size_t end, size_t nameLength,
                          size_t& valueStart, size_t& valueLength) {
    size_t i = pos + nameLength;
    while (i < end && isXmlBlank(text[i]))
        ++i;
    if (i >= end || text[i] != '=')
        return false;
    ++i;
    while (i < end && isXmlBlank(text[i]))
        ++i;
    if (i >= end || (text[i] != '"' && text[i] != '\''))
        return false;
    char quote = text[i];
    size_t close = text.find(quote, i + 1);
    if (close == std::string::npos || close >= end)
        return false;
    valueStart = i + 1;
    valueLength = close - valueStart;
    return true;
}

} // namespace

std::string XmlUtils::convertXmlEncoding(const std::string& ownEncoding, const std::string& xmlText,
                                         const std::string& textEncoding) {
    const std::string& encoding = textEncoding.empty() ? ownEncoding : textEncoding;
    if (!isValidEncodingName(encoding))
        return xmlText;

    size_t start = 0;
    while (start < xmlText.size() && isXmlBlank(xmlText[start]))
        ++start;
    bool hasDeclaration = xmlText.compare(start, 5, "<?xml") == 0 && start + 5 < xmlText.size() &&
                          isXmlBlank(xmlText[start + 5]);
    if (!hasDeclaration)
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + xmlText;

    // A declaration must stand at the very start: leading blanks are dropped.
    std::string text = xmlText.substr(start);
    size_t end = text.find("?>");
    if (end == std::string::npos)
        return text; // malformed: the parser reports it

    size_t valueStart = 0;
    size_t valueLength = 0;
    size_t enc = findPseudoAttribute(text, 5, end, "encoding");
    if (enc != std::string::npos && pseudoAttributeValue(text, enc, end, 8, valueStart, valueLength))
        return text.replace(valueStart, valueLength, encoding);

    // No encoding: it belongs after the version (before any standalone).
    size_t insertAt = 5;
    size_t ver = findPseudoAttribute(text, 5, end, "version");
    if (ver != std::string::npos && pseudoAttributeValue(text, ver, end, 7, valueStart, valueLength))
        insertAt = valueStart + valueLength + 1;
    return text.insert(insertAt, " encoding=\"" + encoding + "\"");
}

namespace {

// ISO-8859-15 byte of a code point, or '?'.
char toLatin9Byte(unsigned cp) {
    switch (cp) {
    case 0x20AC: return '\xA4';
    case 0x0160: return '\xA6';
    case 0x0161: return '\xA8';
    case 0x017D: return '\xB4';
    case 0x017E: return '\xB8';
    case 0x0152: return '\xBC';
    case 0x0153: return '\xBD';
    case 0x0178: return '\xBE';
    case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
        return '?'; // Latin-1 characters replaced in ISO-8859-15
    default:
        return cp <= 0xFF ? static_cast<char>(cp) : '?';
    }
}

} // namespace

StrX::StrX(const XMLCh* text) {
    if (text == nullptr)
        return;
    for (const XMLCh* p = text; *p != 0; ++p) {
        unsigned unit = static_cast<unsigned>(*p);
        if (unit >= 0xD800 && unit <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            ++p; // a surrogate pair is one character, outside ISO-8859-15
            latin9_ += '?';
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            latin9_ += '?'; // lone surrogate
        } else {
            latin9_ += toLatin9Byte(unit);
        }
    }
}

} // namespace xml
} // namespace vemo
