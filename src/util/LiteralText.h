// Text from the tax case inside texts that are substituted again.
//
// Contract: append() inserts a case value so that no later substitution pass
// (StringFormat, the page variables of printed texts) finds a reference, an
// escape or a variable name in it or across its borders: a guard byte
// (GUARD, a control byte) is placed after every "$" and "\", before every "{"
// and "}", and at each border where other text adjoins the value (seal
// before text appended after it). Both output channels drop the guard with
// the other control bytes (isDropped), so the printed bytes are the case
// value less those bytes; readers that are no substitution pass (conditions,
// numbers, page ranges, ids) read the text as printed, withoutDropped, which
// drops the guards too. A value that is the whole text gets no border guard.
// The PDF prints a tab as a blank (tabsAsBlanks) and a soft hyphen only
// where a line breaks at it (withoutSoftHyphens elsewhere); the dump keeps
// both.
#pragma once

#include <string>

class LiteralText {
public:
    static const char GUARD = '\032';
    static constexpr char SOFT_HYPHEN = '\255';

    // NUL and the control bytes below 0x20 other than tab, line feed and carriage return.
    static bool isDropped(unsigned char c) { return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D; }
    // Whether text holds a byte that isDropped.
    static bool hasDropped(const std::string& text);
    // text without the bytes that isDropped.
    static std::string withoutDropped(const std::string& text);

    // The text a PDF prints and measures: text itself without a tab, else copy
    // (which may be text itself) holding text with a blank for every tab.
    static const std::string* tabsAsBlanks(const std::string* text, std::string& copy);

    static bool hasSoftHyphen(const std::string& text) { return text.find(SOFT_HYPHEN) != std::string::npos; }
    static std::string withoutSoftHyphens(const std::string& text);

    // text without GUARD bytes.
    static std::string withoutGuards(const std::string& text);

    // Appends value to out, guarded, after a border guard when out holds text.
    static void append(std::string& out, const std::string& value);
    // value guarded as a text of its own.
    static std::string guarded(const std::string& value);
    // Puts a border guard at the end of out unless out is empty or ends with one.
    static void seal(std::string& out);
};
