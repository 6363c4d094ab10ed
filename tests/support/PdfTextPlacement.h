// Test helper: where the text of a PDF's pages stands. Follows the text
// matrix through BT, Tf, Tm, Td, TD, TL, T* and Ts and the graphics state
// through cm, q and Q, and measures each string shown with Tj by the PDF
// library's widths of its base-14 font (decoded from its escapes, in the
// encoding the component requests every font in). Header-only: the fuzz
// targets include it too.
//
// textsOffThePage() answers, for a PDF whose content streams are sound
// (pagesFault), the shown strings whose glyphs (from the first to the last
// byte above 0x20) start or end outside their page's media box by more than
// the tolerance, with their page (from 1, in page-tree order). A page it
// cannot follow (Tc, Tw, Tz, TJ, ', ", a font outside the twelve base-14
// text fonts, a Tj without font, a Q without q) makes it answer false with
// what lies outside its model.
#pragma once

#include "support/PdfContentStream.h"

#include <hpdf.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vemo {
namespace test {
namespace pdfinhalt {

// Beyond this a string's start or end lies off its page.
const double TEXT_TOLERANCE = 0.5;

// The twelve base-14 fonts for text (no Symbol, no ZapfDingbats).
inline bool isBase14TextFont(const std::string& name) {
    static const std::set<std::string> fonts = {
        "Courier",     "Courier-Bold",     "Courier-Oblique",     "Courier-BoldOblique",
        "Helvetica",   "Helvetica-Bold",   "Helvetica-Oblique",   "Helvetica-BoldOblique",
        "Times-Roman", "Times-Bold",       "Times-Italic",        "Times-BoldItalic"};
    return fonts.count(name) != 0;
}

// The bytes of a string token: a literal string decoded from its escapes, or a hex string.
inline std::string decodedString(const std::string& token) {
    std::string bytes;
    if (token.size() < 2) {
        return bytes;
    }
    if (token[0] == '<') {
        int high = -1;
        for (size_t i = 1; i + 1 < token.size(); ++i) {
            const char c = token[i];
            const int digit = isDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) {
                continue;
            }
            if (high < 0) {
                high = digit;
            } else {
                bytes += static_cast<char>(high * 16 + digit);
                high = -1;
            }
        }
        if (high >= 0) {
            bytes += static_cast<char>(high * 16);
        }
        return bytes;
    }
    const size_t end = token.size() - 1; // the closing ')'
    for (size_t i = 1; i < end; ++i) {
        char c = token[i];
        if (c == '\r') {
            // An end of line in a string reads as one LF.
            bytes += '\n';
            if (i + 1 < end && token[i + 1] == '\n') {
                ++i;
            }
            continue;
        }
        if (c != '\\' || i + 1 >= end) {
            bytes += c;
            continue;
        }
        c = token[++i];
        if (c >= '0' && c <= '7') {
            int value = c - '0';
            for (int digits = 1; digits < 3 && i + 1 < end && token[i + 1] >= '0' && token[i + 1] <= '7'; ++digits) {
                value = value * 8 + (token[++i] - '0');
            }
            bytes += static_cast<char>(value & 0xff);
            continue;
        }
        switch (c) {
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 't': bytes += '\t'; break;
        case 'b': bytes += '\b'; break;
        case 'f': bytes += '\f'; break;
        case '\r':
            if (i + 1 < end && token[i + 1] == '\n') {
                ++i;
            }
            break; // a line continued
        case '\n': break;
        default: bytes += c; break;
        }
    }
    return bytes;
}

// Glyph widths of the base-14 fonts from the PDF library, in thousandths of the font size.
class Base14Widths {
public:
    Base14Widths() : m_doc(HPDF_New(nullptr, nullptr)) {}
    ~Base14Widths() {
        if (m_doc != nullptr) {
            HPDF_Free(m_doc);
        }
    }
    Base14Widths(const Base14Widths&) = delete;
    Base14Widths& operator=(const Base14Widths&) = delete;

    // False when the library has no such font.
    bool width(const std::string& font, const std::string& bytes, double& thousandths) {
        HPDF_Font& handle = m_fonts[font];
        if (handle == nullptr && m_doc != nullptr) {
            handle = HPDF_GetFont(m_doc, font.c_str(), "ISO8859-15");
            if (handle == nullptr) {
                HPDF_ResetError(m_doc);
            }
        }
        if (handle == nullptr) {
            return false;
        }
        thousandths = 0;
        // The library counts in HPDF_UINT: measured in pieces.
        for (size_t from = 0; from < bytes.size(); from += 4096) {
            const size_t length = bytes.size() - from < 4096 ? bytes.size() - from : 4096;
            thousandths += HPDF_Font_TextWidth(handle, reinterpret_cast<const HPDF_BYTE*>(bytes.data() + from),
                                               static_cast<HPDF_UINT>(length))
                               .width;
        }
        return true;
    }

private:
    HPDF_Doc m_doc;
    std::map<std::string, HPDF_Font> m_fonts;
};

// One per process: the library's document is made once.
inline Base14Widths& base14Widths() {
    static Base14Widths widths;
    return widths;
}

// A string shown off its page: its page, the offset of its Tj, and the point (user space) that lies off.
struct TextOffPage {
    size_t page;
    size_t offset;
    double x;
    double y;
};

// A matrix [a b c d e f] as PDF writes it: (x y 1) times it.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // this, then m: the product this times m.
    Matrix then(const Matrix& m) const {
        Matrix r;
        r.a = a * m.a + b * m.c;
        r.b = a * m.b + b * m.d;
        r.c = c * m.a + d * m.c;
        r.d = c * m.b + d * m.d;
        r.e = e * m.a + f * m.c + m.e;
        r.f = e * m.b + f * m.d + m.f;
        return r;
    }
    void apply(double x, double y, double& outX, double& outY) const {
        outX = a * x + c * y + e;
        outY = b * x + d * y + f;
    }
};

inline Matrix translation(double x, double y) {
    Matrix m;
    m.e = x;
    m.f = y;
    return m;
}

// Follows one page's content stream; false with the reason when the page lies outside the model.
inline bool followPage(const PageInfo& page, size_t number, std::vector<TextOffPage>& off, std::string& outside) {
    struct State {
        Matrix ctm;
        std::string font; // resource name
        double size = 0;
        double leading = 0;
        double rise = 0;
    };
    const std::string where = "page " + std::to_string(number) + ": ";
    std::vector<State> saved;
    State state;
    Matrix textMatrix;
    Matrix lineMatrix;
    std::vector<Token> operands;
    int arrayDepth = 0;
    int dictDepth = 0;
    const std::string& bytes = page.contents;
    Tokenizer tokenizer(bytes, 0, bytes.size());
    Token token;
    const auto value = [&operands](size_t i) { return std::atof(operands[i].text.c_str()); };
    const auto numbers = [&operands](size_t count) {
        if (operands.size() != count) {
            return false;
        }
        for (const Token& operand : operands) {
            if (operand.kind != Token::Number) {
                return false;
            }
        }
        return true;
    };
    while (tokenizer.next(token)) {
        if (token.kind == Token::ArrayOpen || token.kind == Token::DictOpen || arrayDepth > 0 || dictDepth > 0) {
            arrayDepth += token.kind == Token::ArrayOpen ? 1 : token.kind == Token::ArrayClose ? -1 : 0;
            dictDepth += token.kind == Token::DictOpen ? 1 : token.kind == Token::DictClose ? -1 : 0;
            if (arrayDepth == 0 && dictDepth == 0) {
                operands.push_back(Token{Token::ArrayOpen, "[...]", token.offset});
            }
            continue;
        }
        if (token.kind != Token::Keyword) {
            operands.push_back(token);
            continue;
        }
        const std::string& op = token.text;
        const std::string at = " at offset " + std::to_string(token.offset);
        if (op == "Tc" || op == "Tw" || op == "Tz" || op == "TJ" || op == "'" || op == "\"") {
            outside = where + "the operator " + op + at;
            return false;
        }
        if (op == "q") {
            saved.push_back(state);
        } else if (op == "Q") {
            if (saved.empty()) {
                outside = where + "a Q without q" + at;
                return false;
            }
            state = saved.back();
            saved.pop_back();
        } else if (op == "cm" && numbers(6)) {
            Matrix m;
            m.a = value(0), m.b = value(1), m.c = value(2), m.d = value(3), m.e = value(4), m.f = value(5);
            state.ctm = m.then(state.ctm);
        } else if (op == "BT") {
            textMatrix = Matrix();
            lineMatrix = Matrix();
        } else if (op == "Tf" && operands.size() == 2 && operands[0].kind == Token::Name) {
            state.font = operands[0].text;
            state.size = value(1);
        } else if (op == "Tm" && numbers(6)) {
            Matrix m;
            m.a = value(0), m.b = value(1), m.c = value(2), m.d = value(3), m.e = value(4), m.f = value(5);
            textMatrix = lineMatrix = m;
        } else if ((op == "Td" || op == "TD") && numbers(2)) {
            if (op == "TD") {
                state.leading = -value(1);
            }
            textMatrix = lineMatrix = translation(value(0), value(1)).then(lineMatrix);
        } else if (op == "TL" && numbers(1)) {
            state.leading = value(0);
        } else if (op == "T*") {
            textMatrix = lineMatrix = translation(0, -state.leading).then(lineMatrix);
        } else if (op == "Ts" && numbers(1)) {
            state.rise = value(0);
        } else if (op == "Tj" && operands.size() == 1 && operands[0].kind == Token::String) {
            const std::string text = decodedString(operands[0].text);
            const auto font = page.fonts.find(state.font);
            if (font == page.fonts.end() || state.font.empty()) {
                outside = where + "a Tj without a font of the page's resources" + at;
                return false;
            }
            if (!isBase14TextFont(font->second)) {
                outside = where + "the font " + state.font + " (" +
                          (font->second.empty() ? std::string("no Type1 font") : font->second) +
                          "), none of the twelve base-14 text fonts" + at;
                return false;
            }
            size_t first = 0;
            size_t last = text.size();
            while (first < last && static_cast<unsigned char>(text[first]) <= 0x20) {
                ++first;
            }
            while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20) {
                --last;
            }
            double before = 0;
            double glyphs = 0;
            double all = 0;
            if (!base14Widths().width(font->second, text.substr(0, first), before) ||
                !base14Widths().width(font->second, text.substr(first, last - first), glyphs) ||
                !base14Widths().width(font->second, text, all)) {
                outside = where + "the PDF library has no font " + font->second + at;
                return false;
            }
            if (first < last) {
                const Matrix toPage = textMatrix.then(state.ctm);
                const double scale = state.size / 1000.0;
                for (const double along : {before * scale, (before + glyphs) * scale}) {
                    double x = 0;
                    double y = 0;
                    toPage.apply(along, state.rise, x, y);
                    const bool inside = x >= page.mediaBox[0] - TEXT_TOLERANCE && x <= page.mediaBox[2] + TEXT_TOLERANCE &&
                                        y >= page.mediaBox[1] - TEXT_TOLERANCE && y <= page.mediaBox[3] + TEXT_TOLERANCE;
                    if (!inside) {
                        off.push_back(TextOffPage{number, token.offset, x, y});
                        break;
                    }
                }
            }
            textMatrix = translation(all * state.size / 1000.0, 0).then(textMatrix);
        }
        operands.clear();
    }
    return true;
}

// False with what lies outside the model (or why the pages could not be read); else the strings off their page.
inline bool textsOffThePage(const std::string& pdf, std::vector<TextOffPage>& off, std::string& outside) {
    std::vector<PageInfo> pages;
    std::string error;
    if (!PdfFile(pdf).pages(pages, error)) {
        outside = "the page tree: " + error;
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].hasMediaBox) {
            outside = "page " + std::to_string(i + 1) + ": no media box";
            return false;
        }
        if (!followPage(pages[i], i + 1, off, outside)) {
            return false;
        }
    }
    return true;
}

} // namespace pdfinhalt
} // namespace test
} // namespace vemo
