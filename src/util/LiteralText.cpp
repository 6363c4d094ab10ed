#include "util/LiteralText.h"

#include <cstring>

namespace {

bool needsGuard(char c) { return c == '$' || c == '\\' || c == '{' || c == '}'; }

} // namespace

bool LiteralText::hasDropped(const std::string& text) {
    for (const char c : text) {
        if (isDropped(static_cast<unsigned char>(c))) {
            return true;
        }
    }
    return false;
}

std::string LiteralText::withoutDropped(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (!isDropped(static_cast<unsigned char>(c))) {
            result.push_back(c);
        }
    }
    return result;
}

void LiteralText::append(std::string& out, const std::string& value, bool openBefore) {
    if (value.empty()) {
        return;
    }
    if (openBefore) {
        out.push_back(GUARD);
    }
    const char* data = value.data();
    const std::string::size_type size = value.size();
    std::string::size_type plainFrom = 0;
    for (std::string::size_type i = 0; i < size; ++i) {
        const char c = data[i];
        if (!needsGuard(c)) {
            continue;
        }
        if (c == '{' || c == '}') {
            out.append(data + plainFrom, i - plainFrom);
            out.push_back(GUARD);
            plainFrom = i;
        } else {
            out.append(data + plainFrom, i + 1 - plainFrom);
            out.push_back(GUARD);
            plainFrom = i + 1;
        }
    }
    out.append(data + plainFrom, size - plainFrom);
}

std::string LiteralText::guarded(const std::string& value) {
    std::string result;
    result.reserve(value.size());
    append(result, value, false);
    return result;
}

bool LiteralText::openAfter(const std::string& text, std::string::size_type from, std::string::size_type to,
                            bool open) {
    for (std::string::size_type i = from; i < to; ++i) {
        if (text[i] == '}') {
            open = false;
        } else if (text[i] == '$' && i + 1 < to && text[i + 1] == '{') {
            open = true;
            ++i;
        }
    }
    return open;
}
