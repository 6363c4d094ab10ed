// Text from the tax case inside texts that are substituted again.
//
// Contract: append() inserts a case value so that no later substitution pass
// (StringFormat, the page variables of printed texts) finds a reference, an
// escape or a variable name in it or across its borders: a guard byte
// (GUARD, a control byte) is placed after every "$" and "\", before every "{"
// and "}", and in front of the value when a variable may still be open before
// it. Both output channels drop the guard with the other control bytes
// (isDropped), so the printed bytes are the case value less those bytes.
// Values without these characters are inserted unchanged.
#pragma once

#include <string>

class LiteralText {
public:
    static const char GUARD = '\032';

    // NUL and the control bytes below 0x20 other than tab, line feed and carriage return.
    static bool isDropped(unsigned char c) { return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D; }
    // Whether text holds a byte that isDropped.
    static bool hasDropped(const std::string& text);
    // text without the bytes that isDropped.
    static std::string withoutDropped(const std::string& text);

    // Appends value to out, guarded; openBefore: an unclosed "${" precedes in out.
    static void append(std::string& out, const std::string& value, bool openBefore);
    // value guarded as a text of its own.
    static std::string guarded(const std::string& value);

    // Whether a "${" that no "}" follows lies in text[from, to), given the
    // state open before from.
    static bool openAfter(const std::string& text, std::string::size_type from, std::string::size_type to,
                          bool open);
};
