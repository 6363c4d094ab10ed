/*
 * Supplies the component's loggers, the texts that go into log lines, the string splitters and the
 * conversion between a "name{T}" spec and a type id. Of these functions only PrintUtil_getLogger
 * keeps changing state, a cached pointer. Both PrintUtil_splitString overloads run through one
 * tokenizer that drops empty tokens, and PrintUtil_extractVemoPrintType relies on that;
 * PrintUtil_splitStringX keeps empty pieces. PrintUtil_composeVemoPrintType writes the form that
 * PrintUtil_extractVemoPrintType reads.
 */
#include "util/PrintUtil.h"

#include "util/PrintLog.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/FileUtils.h>
#include <vemo/util/StringUtils.h>

const char* const PRINTUTIL_LEVEL_DEBUG = "DEBUG";
const char* const PRINTUTIL_LEVEL_INFO = "INFO ";
const char* const PRINTUTIL_LEVEL_WARN = "WARN ";
const char* const PRINTUTIL_LEVEL_ERROR = "ERROR";
const char* const PRINTUTIL_LEVEL_FATAL = "FATAL";

vemo::logger::Logger* PrintUtil_getLogger() {
    static vemo::logger::Logger* logger = nullptr;
    // A failed lookup is not final: while getInstance gives null the pointer stays null, and the
    // next call asks again.
    if (logger == nullptr) {
        logger = vemo::logger::Logger::getInstance("vemoprint");
    }
    return logger;
}

// The four trace functions dereference logger unchecked, so the caller must rule out null first.
void PrintUtil_traceEnter(vemo::logger::Logger* logger, const char* what) { logger->methodEnter(what); }

void PrintUtil_traceEnter(vemo::logger::Logger* logger, const std::string& what) { logger->methodEnter(what); }

void PrintUtil_traceLeave(vemo::logger::Logger* logger, const char* what) { logger->methodLeave(what); }

void PrintUtil_traceLeave(vemo::logger::Logger* logger, const std::string& what) { logger->methodLeave(what); }

// Counts bytes, one per character in ISO-8859-15: "abc" gives "[3 Zeichen]".
std::string PrintUtil_valueLengthText(const std::string& value) {
    return "[" + std::to_string(value.size()) + " Zeichen]";
}

// A line feed (0x0A) becomes the four characters \x0A. The backslash is escaped as \x5C, so text
// that already spelled out \x0A stays distinguishable from a real line feed.
std::string PrintUtil_controlBytesEscaped(const std::string& text) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would all
        // count as below 0x20 and index HEX with a negative number.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F) || byte == '\\') {
            result += "\\x";
            result.push_back(HEX[byte >> 4]);
            result.push_back(HEX[byte & 0x0F]);
        } else {
            result.push_back(c);
        }
    }
    return result;
}

vemo::logger::Logger* PrintUtil_getDebugLogger(const char* file) {
    const std::string fileName = vemo::util::getOnlyFilenameOfFullFilename(file != nullptr ? file : "");
    return vemo::logger::Logger::getInstance(
        vemo::util::getFormattedString(50, "%s.%s", "vemoprint", fileName.c_str()));
}

std::string PrintUtil_getLogString(const char* /*level*/, const char* file, const int& line,
                                   const std::string& message) {
    const std::string fileName = vemo::util::getOnlyFilenameOfFullFilename(file != nullptr ? file : "");
    return vemo::util::getFormattedString(message.size() + 1034, "%s:%d - %s", fileName.c_str(), line,
                                          message.c_str());
}

namespace {

// Hands each non-empty token to insert. For "a;;b" and ";" the ends found are 1, 2 and 4 (the text
// size): "a" is inserted, the empty token at 2 is skipped, "b" is inserted, and start becomes 5,
// which ends the loop.
template <class Inserter>
void splitAtCharacters(const std::string& text, const std::string& separators, Inserter insert) {
    if (separators.empty()) {
        if (!text.empty()) {
            insert(text);
        }
        return;
    }
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find_first_of(separators, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > start) {
            insert(text.substr(start, end - start));
        }
        start = end + 1;
    }
}

} // namespace

void PrintUtil_splitString(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    splitAtCharacters(text, separators, [&out](const std::string& token) { out.push_back(token); });
}

// The set sorts the tokens and merges duplicates: "b,a,b" at "," gives a and b.
void PrintUtil_splitString(const std::string& text, const std::string& separators, std::set<std::string>& out) {
    splitAtCharacters(text, separators, [&out](const std::string& token) { out.insert(token); });
}

void PrintUtil_splitStringX(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    // Must come first: an empty separator matches at every position without advancing start, so
    // the last loop would never end.
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    if (separator.size() == 1) {
        if (text.empty()) {
            out.push_back(std::string());
            return;
        }
        // Pieces are collected aside and swapped in at the end, so out keeps its content until
        // text has been read completely.
        std::vector<std::string> pieces;
        std::string::size_type start = 0;
        for (;;) {
            std::string::size_type end = text.find(separator[0], start);
            if (end == std::string::npos) {
                pieces.push_back(text.substr(start));
                break;
            }
            pieces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        out.swap(pieces);
        return;
    }
    // "a::b" at "::" is found at 1 and goes on at 3, giving "a" and "b". A separator at the very
    // end leaves an empty last piece.
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type end = text.find(separator, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

bool PrintUtil_extractVemoPrintType(const std::string& spec, std::string& name, vemo_print_basic_type_id_t& type,
                                    const std::string& open, const std::string& /*close*/) {
    VEMOPRINT_TRACE_ENTER("PrintUtil_extractVemoPrintType");
    std::vector<std::string> pieces;
    PrintUtil_splitString(spec, open, pieces);
    // Empty tokens do not count, so "{S}" yields the single piece "S}" and is taken whole as the
    // name of a string variable.
    if (pieces.size() < 2) {
        name = spec;
        type = VEMO_PRINT_BASIC_TYPE_STRING;
        return true;
    }
    name = pieces[0];
    // With open "{", "x{I}" splits into "x" and "I}"; just the first character decides, so the
    // closing mark need not be removed. Index 0 exists because tokens are never empty.
    switch (pieces[1][0]) {
    case 'S':
        type = VEMO_PRINT_BASIC_TYPE_STRING;
        break;
    case 'I':
        type = VEMO_PRINT_BASIC_TYPE_INT;
        break;
    case 'U':
        type = VEMO_PRINT_BASIC_TYPE_UNSIGNED;
        break;
    default:
        VEMOPRINT_LOG_FATAL(256, "Ungueltiger Variablentyp \"%s\".", pieces[1].c_str());
        type = VEMO_PRINT_BASIC_TYPE_INVALID;
        break;
    }
    return true;
}

std::string PrintUtil_composeVemoPrintType(const std::string& name, int type, const std::string& open,
                                           const std::string& close) {
    // Stays "?" for an unknown type, so "x{?}" is still returned; PrintUtil_extractVemoPrintType
    // reads that back as the invalid type.
    const char* letter = "?";
    switch (type) {
    case VEMO_PRINT_BASIC_TYPE_STRING:
        letter = "S";
        break;
    case VEMO_PRINT_BASIC_TYPE_INT:
        letter = "I";
        break;
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED:
        letter = "U";
        break;
    default:
        VEMOPRINT_LOG_FATAL(256, "Ungueltiger Variablentyp \"%d\".", type);
        break;
    }
    return name + open + letter + close;
}
