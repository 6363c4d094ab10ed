#include "util/LiteralText.h"

#include <algorithm>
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

const std::string* LiteralText::tabsAsBlanks(const std::string* text, std::string& copy) {
    if (text->find('\t') == std::string::npos) {
        return text;
    }
    if (text != &copy) {
        copy = *text;
    }
    std::replace(copy.begin(), copy.end(), '\t', ' ');
    return &copy;
}

std::string LiteralText::withoutSoftHyphens(const std::string& text) {
    std::string result(text);
    result.erase(std::remove(result.begin(), result.end(), SOFT_HYPHEN), result.end());
    return result;
}

std::string LiteralText::withoutGuards(const std::string& text) {
    if (text.find(GUARD) == std::string::npos) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != GUARD) {
            result.push_back(c);
        }
    }
    return result;
}

void LiteralText::seal(std::string& out) {
    if (!out.empty() && out.back() != GUARD) {
        out.push_back(GUARD);
    }
}

void LiteralText::append(std::string& out, const std::string& value) {
    if (value.empty()) {
        return;
    }
    seal(out);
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
    append(result, value);
    return result;
}
