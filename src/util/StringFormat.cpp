#include "util/StringFormat.h"

#include "util/IllegalArgumentException.h"
#include "util/PrintLog.h"

#include <algorithm>
#include <cstring>

StringFormat::StringFormat() : m_beginMarker("${"), m_endMarker("}") {}

StringFormat::~StringFormat() {}

bool StringFormat::mayChange(const std::string& text) {
    return text.find("${") != std::string::npos || std::memchr(text.data(), '\0', text.size()) != nullptr;
}

bool StringFormat::substitute(const std::string& text, std::string& out, BaseIntrusivePtr<StringFormatMap> lookup) {
    VEMOPRINT_TRACE_ENTER("StringFormat::substitute");
    if (text.empty()) {
        return true;
    }
    out.clear();
    out.reserve(text.size());
    if (m_beginMarker.empty() || m_endMarker.empty()) {
        throw IllegalArgumentException(
            vemo::util::getFormattedString(512, "Variablenanfangsmarkierung (%s) bzw. Endemarkierung (%s) leer.",
                                           m_beginMarker.c_str(), m_endMarker.c_str()),
            __FILE__, __LINE__);
    }

    std::string::size_type limit = text.find('\0');
    if (limit == std::string::npos) {
        limit = text.size();
    }
    const std::string::size_type beginLength = m_beginMarker.size();
    const std::string::size_type endLength = m_endMarker.size();

    bool result = true;
    bool variableOpen = false;
    std::string::size_type copyPosition = 0;
    std::string::size_type position = 0;
    std::string::size_type variableStart = 0;

    std::string name;
    std::string value;
    while (position < limit) {
        // Jump to the next marker that matters: a begin marker, or while a
        // variable is open also an end marker (the markers differ in their
        // first character, so they never meet at one position).
        std::string::size_type begin = text.find(m_beginMarker, position);
        if (begin != std::string::npos && begin + beginLength > limit) {
            begin = std::string::npos;
        }
        std::string::size_type end = std::string::npos;
        if (variableOpen) {
            end = text.find(m_endMarker, position);
            if (end != std::string::npos && end + endLength > limit) {
                end = std::string::npos;
            }
        }
        if (begin != std::string::npos && (end == std::string::npos || begin < end)) {
            position = begin;
            if (position > 0 && text[position - 1] == '\\') {
                // Escaped marker: drop the backslash, keep the marker as plain text.
                if (position - 1 > copyPosition) {
                    out.append(text, copyPosition, position - 1 - copyPosition);
                }
                copyPosition = position;
                variableOpen = false;
                ++position;
            } else {
                result = false;
                variableOpen = true;
                variableStart = position;
                position += beginLength;
            }
            continue;
        }
        if (end == std::string::npos) {
            break;
        }
        position = end;
        const std::string::size_type nameStart = variableStart + beginLength;
        if (position == nameStart) {
            result = true;
            variableOpen = false;
            position += endLength;
            continue;
        }
        name.assign(text, nameStart, position - nameStart);
        VEMOPRINT_LOG_DEBUG(256, "Variablensubstitution fuer Variable=%s", name.c_str());
        out.append(text, copyPosition, variableStart - copyPosition);
        if (lookup->getStringEntryFor(name, value)) {
            out += value;
            result = true;
        } else {
            out.append(text, variableStart, position + endLength - variableStart);
            result = false;
        }
        variableOpen = false;
        position += endLength;
        copyPosition = position;
    }
    if (copyPosition < limit) {
        out.append(text, copyPosition, limit - copyPosition);
    }
    VEMOPRINT_TRACE_LEAVE("StringFormat::substitute");
    return result;
}
