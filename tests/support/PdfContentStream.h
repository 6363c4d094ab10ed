// Test helper: reads an uncompressed PDF as libharu writes it (cross-reference
// table, no object streams) and checks its pages' content streams token by
// token. Header-only: the fuzz targets include it too.
//
// pageContents() answers the content streams of the pages in file order, or an
// error naming what could not be read; pages() the pages in page-tree order with
// their media boxes and font resources. contentFault() answers the empty text
// when a content stream tokenizes to its end (balanced strings, arrays and
// dictionaries, known operators, no operand left over) and every operand of a
// numeric operator is a well-formed, hence finite, number; else the first fault
// with its offset.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vemo {
namespace test {
namespace pdfinhalt {

// One lexical unit of PDF syntax. text keeps the bytes as written, so a name starts with "/" and a
// string includes its brackets; it is empty for array and dictionary marks. offset is the token's
// start, counted from the beginning of the whole byte string and not from the tokenizer's begin.
struct Token {
    enum Kind { Number, Name, String, ArrayOpen, ArrayClose, DictOpen, DictClose, Keyword };
    Kind kind;
    std::string text;
    size_t offset;
};

// PDF counts the zero byte as white space too, so it separates tokens here.
inline bool isWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

// These bytes end a name, number or keyword without white space: "12 Tf(abc)Tj" gives 12, Tf,
// (abc) and Tj.
inline bool isDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

// Compares with the ASCII range, so bytes above 127 that arrive as negative chars are simply no
// digits.
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]? (digits [. digits?] | . digits): the only numbers PDF knows, all finite.
inline bool isNumber(const std::string& text) {
    // Steps over one sign at most; in "+-5" the second sign stops the digit loop and the text is
    // refused.
    size_t at = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    size_t digits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && isDigit(text[at]); ++at) {
            ++digits;
        }
    }
    // Needing a digit refuses "." and "-", needing the full length refuses "1e5" and "1.2.3". "5."
    // and "-.5" pass.
    return digits > 0 && at == text.size();
}

// Splits bytes [begin, end) into tokens; next() is false at the end or on a fault (then error() is set).
class Tokenizer {
public:
    // Holds a reference to the bytes, so they must outlive the tokenizer.
    Tokenizer(const std::string& bytes, size_t begin, size_t end) : m_bytes(bytes), m_at(begin), m_end(end) {}

    bool next(Token& token) {
        skipWhiteAndComments();
        if (m_at >= m_end) {
            return false;
        }
        token.offset = m_at;
        token.text.clear();
        const char c = m_bytes[m_at];
        if (c == '(') {
            // Strings are read as a whole, since brackets, percent signs and operator letters
            // inside them have no meaning of their own.
            return literalString(token);
        }
        if (c == '<') {
            // Two angle brackets open a dictionary, a single one a hex string, so the pair has to
            // be tested first.
            if (m_at + 1 < m_end && m_bytes[m_at + 1] == '<') {
                m_at += 2;
                token.kind = Token::DictOpen;
                return true;
            }
            return hexString(token);
        }
        if (c == '>') {
            if (m_at + 1 < m_end && m_bytes[m_at + 1] == '>') {
                m_at += 2;
                token.kind = Token::DictClose;
                return true;
            }
            return fail("a lone '>'");
        }
        if (c == '[' || c == ']') {
            ++m_at;
            token.kind = c == '[' ? Token::ArrayOpen : Token::ArrayClose;
            return true;
        }
        if (c == ')' || c == '{' || c == '}') {
            return fail(std::string("a stray '") + c + "'");
        }
        if (c == '/') {
            ++m_at;
            token.kind = Token::Name;
            token.text = "/" + regular();
            return true;
        }
        // Cannot be empty, which makes text[0] valid: white space and comments were skipped and
        // the other delimiters handled above.
        token.text = regular();
        const char first = token.text[0];
        // The first byte decides. "-nan" is reported as a malformed number, while "nan" becomes a
        // keyword that contentFault() then refuses as an unknown operator.
        if (isDigit(first) || first == '+' || first == '-' || first == '.') {
            if (!isNumber(token.text)) {
                return fail("the malformed number \"" + token.text + "\"");
            }
            token.kind = Token::Number;
            return true;
        }
        token.kind = Token::Keyword;
        return true;
    }

    const std::string& error() const { return m_error; }
    // The offset right behind the last token read; readDict() uses it to find where stream data
    // begins.
    size_t position() const { return m_at; }

private:
    void skipWhiteAndComments() {
        while (m_at < m_end) {
            if (isWhite(m_bytes[m_at])) {
                ++m_at;
            } else if (m_bytes[m_at] == '%') {
                // A comment runs to the end of its line; the line end itself is skipped as white
                // space in the next round.
                while (m_at < m_end && m_bytes[m_at] != '\n' && m_bytes[m_at] != '\r') {
                    ++m_at;
                }
            } else {
                return;
            }
        }
    }

    std::string regular() {
        const size_t from = m_at;
        while (m_at < m_end && !isWhite(m_bytes[m_at]) && !isDelimiter(m_bytes[m_at])) {
            ++m_at;
        }
        return m_bytes.substr(from, m_at - from);
    }

    // Returns the string with its outer parentheses. Balanced inner pairs belong to the text: in
    // "(a(b)c)" the depth goes 1, 2, 1, 0 and the last bracket ends the token.
    bool literalString(Token& token) {
        const size_t from = m_at;
        int depth = 0;
        for (; m_at < m_end; ++m_at) {
            const char c = m_bytes[m_at];
            if (c == '\\') {
                // Steps over the escaped byte, so the bracket in "(a\)b)" does not close the
                // string.
                ++m_at;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                ++m_at;
                token.kind = Token::String;
                token.text = m_bytes.substr(from, m_at - from);
                return true;
            }
        }
        // Goes back to the opening bracket so that the fault names where the string starts, not
        // the end of the data.
        m_at = from;
        return fail("a string that does not end");
    }

    bool hexString(Token& token) {
        const size_t from = m_at;
        for (++m_at; m_at < m_end && m_bytes[m_at] != '>'; ++m_at) {
            const char c = m_bytes[m_at];
            const bool hex = isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            // White space is allowed between hex digits, as in "<48 65>".
            if (!hex && !isWhite(c)) {
                m_at = from;
                return fail("a hex string with a non-hex byte");
            }
        }
        if (m_at >= m_end) {
            m_at = from;
            return fail("a hex string that does not end");
        }
        ++m_at;
        token.kind = Token::String;
        token.text = m_bytes.substr(from, m_at - from);
        return true;
    }

    // Records the offset before moving to the end. With the position at the end, later calls of
    // next() also answer false and the first error stays in place.
    bool fail(const std::string& what) {
        m_error = what + " at offset " + std::to_string(m_at);
        m_at = m_end;
        return false;
    }

    const std::string& m_bytes;
    size_t m_at;
    size_t m_end;
    std::string m_error;
};

// Operand shapes: 'n' a number, 's' a string, 'a' an array, '/' a name, '*' any number of numbers
// (then an optional name), '?' anything.
inline const std::map<std::string, std::string>& operators() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each letter stands for one operand in order: "/n" for Tf wants a name and then a
    // number, as in "/F1 12 Tf", and an empty shape wants no operand at all. An operator absent
    // from this table, BI for instance, makes contentFault() report it as unknown.
    static const std::map<std::string, std::string> shapes = {
        // text
        {"BT", ""}, {"ET", ""}, {"Td", "nn"}, {"TD", "nn"}, {"Tm", "nnnnnn"}, {"T*", ""}, {"Tc", "n"},
        {"Tw", "n"}, {"Tz", "n"}, {"TL", "n"}, {"Tf", "/n"}, {"Tr", "n"}, {"Ts", "n"}, {"Tj", "s"},
        {"TJ", "a"}, {"'", "s"}, {"\"", "nns"}, {"d0", "nn"}, {"d1", "nnnnnn"},
        // graphics state
        {"q", ""}, {"Q", ""}, {"cm", "nnnnnn"}, {"w", "n"}, {"J", "n"}, {"j", "n"}, {"M", "n"}, {"d", "an"},
        {"ri", "/"}, {"i", "n"}, {"gs", "/"},
        // paths
        {"m", "nn"}, {"l", "nn"}, {"c", "nnnnnn"}, {"v", "nnnn"}, {"y", "nnnn"}, {"h", ""}, {"re", "nnnn"},
        {"S", ""}, {"s", ""}, {"f", ""}, {"F", ""}, {"f*", ""}, {"B", ""}, {"B*", ""}, {"b", ""}, {"b*", ""},
        {"n", ""}, {"W", ""}, {"W*", ""},
        // colour
        {"g", "n"}, {"G", "n"}, {"rg", "nnn"}, {"RG", "nnn"}, {"k", "nnnn"}, {"K", "nnnn"}, {"cs", "/"},
        {"CS", "/"}, {"sc", "*"}, {"SC", "*"}, {"scn", "*"}, {"SCN", "*"}, {"sh", "/"},
        // objects, marked content, compatibility
        {"Do", "/"}, {"MP", "/"}, {"DP", "??"}, {"BMC", "/"}, {"BDC", "??"}, {"EMC", ""}, {"BX", ""}, {"EX", ""},
    };
    return shapes;
}

// One operand: a single token, or a whole array (its elements kept).
struct Operand {
    // ArrayOpen stands for a whole array and DictOpen for a whole dictionary, whose inner tokens
    // are dropped. text serves the fault messages; elements is filled for arrays alone.
    Token::Kind kind;
    std::string text;
    std::vector<Token> elements;
};

// Compares the operands collected before an operator with its shape and answers the first
// mismatch, or the empty text. The caller appends the offset.
inline std::string operandFault(const std::string& op, const std::string& shape, const std::vector<Operand>& operands) {
    const std::string where = "operator " + op;
    // DP and BDC may carry a property dictionary or a name, so neither kind nor number of their
    // operands is checked.
    if (shape == "?" || shape == "??") {
        return std::string();
    }
    if (shape == "*") {
        for (size_t i = 0; i < operands.size(); ++i) {
            // A name is accepted in the last place only: "0.5 /P1 scn" passes, "/P1 0.5 scn" does
            // not.
            const bool lastName = i + 1 == operands.size() && operands[i].kind == Token::Name;
            if (operands[i].kind != Token::Number && !lastName) {
                return where + " has the operand \"" + operands[i].text + "\" where a number belongs";
            }
        }
        return std::string();
    }
    // Has to come before the loop below, which indexes the operands by the position in the shape.
    if (operands.size() != shape.size()) {
        return where + " has " + std::to_string(operands.size()) + " operands, not " + std::to_string(shape.size());
    }
    for (size_t i = 0; i < shape.size(); ++i) {
        const Operand& operand = operands[i];
        const bool fits = (shape[i] == 'n' && operand.kind == Token::Number) ||
                          (shape[i] == 's' && operand.kind == Token::String) ||
                          (shape[i] == '/' && operand.kind == Token::Name) ||
                          (shape[i] == 'a' && operand.kind == Token::ArrayOpen);
        if (!fits) {
            return where + " has the operand \"" + operand.text + "\" where " +
                   (shape[i] == 'n' ? "a number" : shape[i] == 's' ? "a string" : shape[i] == '/' ? "a name" : "an array") +
                   " belongs";
        }
    }
    // Dash arrays hold numbers; text arrays strings and numbers.
    for (const Token& element : operands.empty() || operands[0].kind != Token::ArrayOpen ? std::vector<Token>()
                                                                                          : operands[0].elements) {
        // By now an array in first place can belong to d or TJ alone. "[3 2] 0 d" and "[(A) -20
        // (B)] TJ" pass; a name, although contentFault() collects it, is refused here.
        const bool fits = element.kind == Token::Number || (op == "TJ" && element.kind == Token::String);
        if (!fits) {
            return where + " has the array element \"" + element.text + "\" where a number belongs";
        }
    }
    return std::string();
}

// Empty when the bytes are a sound content stream; else its first fault.
inline std::string contentFault(const std::string& bytes, size_t begin, size_t end) {
    Tokenizer tokenizer(bytes, begin, end);
    // Operands wait here until their operator arrives, because PDF writes them first. "/F1 12 Tf"
    // collects a name and a number, matches the shape "/n" and empties the list. "12 /F1 Tf" ends
    // with: operator Tf has the operand "12" where a name belongs at offset 7.
    std::vector<Operand> operands;
    // Points at the last entry of operands while an array is open. It stays valid because tokens
    // then go into the array and nothing is added to operands, which could move its entries.
    Operand* array = nullptr;
    int dictDepth = 0;
    Token token;
    while (tokenizer.next(token)) {
        const std::string at = " at offset " + std::to_string(token.offset);
        if (array != nullptr) {
            if (token.kind == Token::ArrayClose) {
                array = nullptr;
            } else if (token.kind == Token::Number || token.kind == Token::String || token.kind == Token::Name) {
                array->elements.push_back(token);
                // Rebuilds the array for messages, with a space before each element but the first:
                // "[" becomes "[(A) -20". The closing bracket is not added.
                array->text += (array->text.size() > 1 ? " " : "") + token.text;
            } else {
                // Reached by nested arrays, dictionaries and keywords. A keyword here often means
                // that the closing bracket is absent.
                return "the array element \"" + token.text + "\"" + at + " is neither number, string nor name";
            }
            continue;
        }
        if (dictDepth > 0) {
            // Inside a dictionary only the nesting is followed; at depth 0 the next token counts
            // as an operand or operator again.
            dictDepth += token.kind == Token::DictOpen ? 1 : token.kind == Token::DictClose ? -1 : 0;
            continue;
        }
        switch (token.kind) {
        case Token::ArrayOpen:
            operands.push_back(Operand{Token::ArrayOpen, "[", {}});
            array = &operands.back();
            break;
        case Token::ArrayClose:
            return "a ']' without '['" + at;
        case Token::DictOpen:
            operands.push_back(Operand{Token::DictOpen, "<<", {}});
            dictDepth = 1;
            break;
        case Token::DictClose:
            return "a '>>' without '<<'" + at;
        case Token::Keyword: {
            const auto shape = operators().find(token.text);
            if (shape == operators().end()) {
                return "the unknown operator \"" + token.text + "\"" + at;
            }
            const std::string fault = operandFault(token.text, shape->second, operands);
            if (!fault.empty()) {
                return fault + at;
            }
            // Without this the operands would be counted again for the next operator.
            operands.clear();
            break;
        }
        default:
            // Numbers, names and strings end up here; the other kinds have their own case.
            operands.push_back(Operand{token.kind, token.text, {}});
            break;
        }
    }
    // next() answers false both at the end and on a fault, so the error text has to tell the two
    // apart. It is asked first because a fault inside an array also leaves that array open.
    if (!tokenizer.error().empty()) {
        return tokenizer.error();
    }
    if (array != nullptr || dictDepth > 0) {
        return "an array or dictionary that does not end";
    }
    // For example "0 0 m 5" leaves the 5 behind.
    if (!operands.empty()) {
        return std::to_string(operands.size()) + " operands without an operator at the end";
    }
    return std::string();
}

inline std::string contentFault(const std::string& stream) { return contentFault(stream, 0, stream.size()); }

// One page as pages() reads it.
struct PageInfo {
    // The decoded parts of /Contents joined in order, each followed by a line feed.
    std::string contents;
    // The four numbers in file order. They are meaningful only when hasMediaBox is true, since
    // readPage() fills them even if one of the tokens is no number.
    double mediaBox[4] = {0, 0, 0, 0};
    bool hasMediaBox = false;
    // Font resources by name ("/F1"): the base font's name ("Helvetica") of a Type1 font, else empty.
    std::map<std::string, std::string> fonts;
};

// An uncompressed PDF read through its cross-reference table.
class PdfFile {
public:
    // Keeps a reference, so the bytes must outlive this object. Nothing is parsed here; pages()
    // and pageContents() read the cross-reference table themselves.
    explicit PdfFile(const std::string& pdf) : m_pdf(pdf) {}

    // The pages in the order of the page tree, media box and font resources inherited as PDF says;
    // false with error on a fault.
    bool pages(std::vector<PageInfo>& pages, std::string& error) {
        bool found = false;
        bool read = false;
        if (!eachDict(error, [&](int number, const std::map<std::string, std::vector<Token>>& dict) {
                const auto type = dict.find("/Type");
                // The root of the page tree is the /Pages node without a /Parent; inner nodes have
                // one and are passed over until the walk from the root reaches them.
                if (type == dict.end() || type->second.size() != 1 || type->second[0].text != "/Pages" ||
                    dict.count("/Parent") != 0) {
                    return true;
                }
                found = true;
                std::set<int> seen;
                read = readPageTree(number, dict, Inherited(), seen, pages, error);
                // Ends the search at the first root. eachDict() still answers true then, so the
                // result of the walk travels in read.
                return false;
            })) {
            // Reached when an object could not be read before a root turned up; error already
            // names it.
            return false;
        }
        if (!found) {
            error = "no page tree";
        }
        return found && read;
    }

    // The content streams of the pages, by object number; false with error on a fault.
    bool pageContents(std::vector<std::string>& streams, std::string& error) {
        bool read = true;
        if (!eachDict(error, [&](int number, const std::map<std::string, std::vector<Token>>& dict) {
                const auto type = dict.find("/Type");
                if (type == dict.end() || type->second.size() != 1 || type->second[0].text != "/Page") {
                    return true;
                }
                const auto contents = dict.find("/Contents");
                if (contents == dict.end()) {
                    streams.push_back(std::string()); // a page without contents draws nothing
                    return true;
                }
                // A single reference and an array of them look alike here, because readDict()
                // strips the array's brackets: "[5 0 R 6 0 R]" arrives as six tokens, three per
                // reference.
                const std::vector<Token>& refs = contents->second;
                std::string stream;
                for (size_t i = 0; read && i < refs.size(); i += 3) {
                    std::string part;
                    // The size test comes first and guards the access to refs[i + 2] when the
                    // tokens do not divide by three.
                    read = refs.size() % 3 == 0 && refs[i + 2].text == "R" &&
                           readStream(std::atoi(refs[i].text.c_str()), part, error);
                    // The line feed keeps the last token of one part from merging with the first
                    // of the next, as "q" and "BT" would into "qBT".
                    stream += part + "\n";
                }
                if (!read || refs.empty()) {
                    read = false;
                    // Keeps the more exact message of readStream() if there is one.
                    error = error.empty() ? "object " + std::to_string(number) + ": /Contents is no reference" : error;
                    return false;
                }
                streams.push_back(stream);
                return true;
            })) {
            return false;
        }
        if (read && streams.empty()) {
            error = "no page object";
            return false;
        }
        return read;
    }

private:
    // Page attributes handed down the tree, as raw tokens. They are passed by value, so what one
    // branch overrides does not reach its siblings.
    struct Inherited {
        std::vector<Token> mediaBox;
        std::vector<Token> resources;
    };

    // Hands each object of the cross-reference table, in order, to visit until it answers false;
    // false with error when an object cannot be read.
    template <typename Visit>
    bool eachDict(std::string& error, const Visit& visit) {
        if (!readXref(error)) {
            return false;
        }
        // A map sorted by object number, so objects come in that order wherever they lie in the
        // file.
        for (const auto& entry : m_offsets) {
            std::map<std::string, std::vector<Token>> dict;
            size_t after = 0;
            // One unreadable object ends the pass with an error, even if it has nothing to do with
            // pages. Stream data is not tokenized, as readDict() stops at the "stream" keyword.
            if (!readDict(entry.first, dict, after, error)) {
                return false;
            }
            if (!visit(entry.first, dict)) {
                // Stopping early counts as success; a visitor reports its own failure through the
                // variables it captured.
                break;
            }
        }
        return true;
    }

    // The object number of a value such as "5 0 R", here 5, or -1 for anything else. The
    // generation number is not looked at.
    static int reference(const std::vector<Token>& value) {
        return value.size() == 3 && value[2].text == "R" ? std::atoi(value[0].text.c_str()) : -1;
    }

    // A value that is a dictionary inline or by reference, as its entries.
    bool entriesOf(const std::vector<Token>& value, std::map<std::string, std::vector<Token>>& dict,
                   std::string& error) {
        const int object = reference(value);
        if (object < 0) {
            // An inline dictionary has already lost its outer marks in readEntries(), so the whole
            // value is keys and values.
            if (!readEntries(value, 0, value.size(), dict)) {
                error = "a dictionary key is no name";
                return false;
            }
            return true;
        }
        size_t after = 0;
        return readDict(object, dict, after, error);
    }

    bool readPageTree(int object, const std::map<std::string, std::vector<Token>>& dict, Inherited inherited,
                      std::set<int>& seen, std::vector<PageInfo>& pages, std::string& error) {
        const std::string name = "object " + std::to_string(object);
        // seen is shared by the whole walk. A kid that leads back to an ancestor, or a page listed
        // under two parents, ends with an error instead of endless recursion or a doubled page.
        if (!seen.insert(object).second || seen.size() > 100000) {
            error = name + " is met twice in the page tree";
            return false;
        }
        const auto mediaBox = dict.find("/MediaBox");
        if (mediaBox != dict.end()) {
            // The node's own entry replaces the inherited one as a whole; this has to happen
            // before the kids or the page are read.
            inherited.mediaBox = mediaBox->second;
        }
        const auto resources = dict.find("/Resources");
        if (resources != dict.end()) {
            inherited.resources = resources->second;
        }
        const auto type = dict.find("/Type");
        const std::string kind = type == dict.end() || type->second.size() != 1 ? "" : type->second[0].text;
        if (kind == "/Page") {
            return readPage(object, dict, inherited, pages, error);
        }
        const auto kids = dict.find("/Kids");
        // A multiple of three is needed because the loop below cuts the kids into references of
        // three tokens.
        if (kind != "/Pages" || kids == dict.end() || kids->second.size() % 3 != 0) {
            error = name + " is neither a page nor a page tree node with kids";
            return false;
        }
        for (size_t i = 0; i < kids->second.size(); i += 3) {
            std::map<std::string, std::vector<Token>> kid;
            size_t after = 0;
            const std::vector<Token> ref(kids->second.begin() + static_cast<long>(i),
                                         kids->second.begin() + static_cast<long>(i) + 3);
            if (reference(ref) < 0) {
                error = name + ": a kid is no reference";
                return false;
            }
            // Descends fully into one kid before the next, which puts the pages into reading
            // order.
            if (!readDict(reference(ref), kid, after, error) ||
                !readPageTree(reference(ref), kid, inherited, seen, pages, error)) {
                return false;
            }
        }
        return true;
    }

    bool readPage(int object, const std::map<std::string, std::vector<Token>>& dict, const Inherited& inherited,
                  std::vector<PageInfo>& pages, std::string& error) {
        PageInfo page;
        const std::string name = "object " + std::to_string(object);
        // A box given by reference has three tokens and therefore counts as no media box.
        if (inherited.mediaBox.size() == 4) {
            page.hasMediaBox = true;
            for (size_t i = 0; i < 4; ++i) {
                page.hasMediaBox = page.hasMediaBox && inherited.mediaBox[i].kind == Token::Number;
                page.mediaBox[i] = std::atof(inherited.mediaBox[i].text.c_str());
            }
        }
        std::map<std::string, std::vector<Token>> resources;
        std::map<std::string, std::vector<Token>> fonts;
        if (!inherited.resources.empty() && !entriesOf(inherited.resources, resources, error)) {
            return false;
        }
        const auto fontEntry = resources.find("/Font");
        // /Font may be inline or a reference, and so may each font in it; entriesOf() handles
        // both. Without a /Font entry the page simply gets no fonts.
        if (fontEntry != resources.end() && !entriesOf(fontEntry->second, fonts, error)) {
            return false;
        }
        for (const auto& font : fonts) {
            std::map<std::string, std::vector<Token>> fontDict;
            if (!entriesOf(font.second, fontDict, error)) {
                return false;
            }
            const auto subtype = fontDict.find("/Subtype");
            const auto baseFont = fontDict.find("/BaseFont");
            const bool type1 = subtype != fontDict.end() && subtype->second.size() == 1 &&
                               subtype->second[0].text == "/Type1";
            // substr(1) drops the slash: "/Helvetica" becomes "Helvetica". Fonts of other subtypes
            // keep their resource name with an empty value, so a caller can tell them from names
            // that are not defined.
            page.fonts[font.first] = type1 && baseFont != fontDict.end() && baseFont->second.size() == 1 &&
                                             baseFont->second[0].kind == Token::Name
                                         ? baseFont->second[0].text.substr(1)
                                         : std::string();
        }
        const auto contents = dict.find("/Contents");
        // A page without /Contents gets no references, skips the loop and is kept with empty
        // contents.
        const std::vector<Token> refs = contents == dict.end() ? std::vector<Token>() : contents->second;
        if (refs.size() % 3 != 0) {
            error = name + ": /Contents is no reference";
            return false;
        }
        for (size_t i = 0; i < refs.size(); i += 3) {
            std::string part;
            if (refs[i + 2].text != "R" || !readStream(std::atoi(refs[i].text.c_str()), part, error)) {
                error = error.empty() ? name + ": /Contents is no reference" : error;
                return false;
            }
            page.contents += part + "\n";
        }
        // Added once everything was read, so a failed page leaves no half-filled entry.
        pages.push_back(page);
        return true;
    }

    bool readXref(std::string& error) {
        // Searches from the back, so the last startxref in the file decides.
        const size_t start = m_pdf.rfind("startxref");
        if (start == std::string::npos) {
            error = "no startxref";
            return false;
        }
        // 9 is the length of "startxref"; the decimal number behind it is the byte offset of the
        // table.
        size_t at = m_pdf.find_first_not_of(" \r\n", start + 9);
        const size_t xref = at == std::string::npos ? m_pdf.size() : std::strtoul(m_pdf.c_str() + at, nullptr, 10);
        // The range check goes first, because compare() throws when its position lies beyond the
        // end.
        if (xref >= m_pdf.size() || m_pdf.compare(xref, 4, "xref") != 0) {
            error = "startxref does not point at a cross-reference table";
            return false;
        }
        at = xref + 4;
        // Sections "first count" followed by 20-byte entries, up to "trailer".
        while (true) {
            at = m_pdf.find_first_not_of(" \r\n", at);
            if (at == std::string::npos || m_pdf.compare(at, 7, "trailer") == 0) {
                break;
            }
            char* end = nullptr;
            const char* section = m_pdf.c_str() + at;
            // For a header "0 8" first becomes 0 and count 8, so the eight entries that follow
            // describe objects 0 to 7.
            const unsigned long first = std::strtoul(section, &end, 10);
            const unsigned long count = std::strtoul(end, &end, 10);
            at = m_pdf.find_first_not_of(" \r\n", static_cast<size_t>(end - m_pdf.c_str()));
            // end == section means that no number was found. The limit on count follows from 20
            // bytes per entry and refuses absurd counts before the loop starts.
            if (end == section || at == std::string::npos || count > m_pdf.size() / 20) {
                error = "a cross-reference section that does not fit the file";
                return false;
            }
            for (unsigned long i = 0; i < count; ++i, at += 20) {
                if (at + 20 > m_pdf.size()) {
                    error = "a cross-reference table cut short";
                    return false;
                }
                // An entry reads "0000000015 00000 n": ten digits of offset, a space, five of
                // generation, a space, then the type at index 17. Free entries carry 'f' and are
                // left out, so a reference to one is reported as unknown.
                if (m_pdf[at + 17] == 'n') {
                    m_offsets[static_cast<int>(first + i)] = std::strtoul(m_pdf.c_str() + at, nullptr, 10);
                }
            }
        }
        return true;
    }

    // The top-level entries of the object's dictionary by key (an array or dictionary value by its inner
    // tokens), or any other value's tokens under ""; after is the offset behind "stream", npos without one.
    bool readDict(int object, std::map<std::string, std::vector<Token>>& dict, size_t& after, std::string& error) {
        const auto offset = m_offsets.find(object);
        const std::string name = "object " + std::to_string(object);
        // References come from the file, so the number may be absent here or its offset may lie
        // beyond the end.
        if (offset == m_offsets.end() || offset->second >= m_pdf.size()) {
            error = name + " is not in the cross-reference table";
            return false;
        }
        Tokenizer tokenizer(m_pdf, offset->second, m_pdf.size());
        std::vector<Token> tokens;
        Token token;
        int depth = 0;
        while (tokenizer.next(token)) {
            // Tokenizing runs towards the end of the file, so this test is what stops it at the
            // object's own end. At "stream" it has to stop before the data, which need not be PDF
            // syntax.
            if (depth == 0 && (token.text == "endobj" || token.text == "stream")) {
                after = token.text == "stream" ? tokenizer.position() : std::string::npos;
                break;
            }
            depth += token.kind == Token::DictOpen || token.kind == Token::ArrayOpen ? 1 : 0;
            depth -= token.kind == Token::DictClose || token.kind == Token::ArrayClose ? 1 : 0;
            tokens.push_back(token);
        }
        // After the loop token still holds the last one read, so this tells a regular end from
        // running out of data or a tokenizer fault.
        if (token.text != "endobj" && token.text != "stream") {
            error = name + (tokenizer.error().empty() ? " does not end" : ": " + tokenizer.error());
            return false;
        }
        // An object starts with its number, its generation and "obj". Comparing the number catches
        // an offset that points at a different object.
        if (tokens.size() < 3 || tokens[0].text != std::to_string(object) || tokens[2].text != "obj") {
            error = name + " does not start at its cross-reference offset";
            return false;
        }
        // Five tokens are the least for a dictionary: "5 0 obj << >>". An object such as "7 0 obj
        // 42 endobj" has four and is kept as {42} under the empty key, where readStream() looks
        // for an indirect length.
        if (tokens.size() < 5 || tokens[3].kind != Token::DictOpen || tokens.back().kind != Token::DictClose) {
            dict[""].assign(tokens.begin() + 3, tokens.end());
            return true;
        }
        // Index 4 is the first token behind the opening mark; the last token, the closing mark, is
        // left out.
        if (!readEntries(tokens, 4, tokens.size() - 1, dict)) {
            error = name + ": a dictionary key is no name";
            return false;
        }
        return true;
    }

    // The entries of a dictionary's inner tokens [begin, end) by key, as readDict keeps them.
    static bool readEntries(const std::vector<Token>& tokens, size_t begin, size_t end,
                            std::map<std::string, std::vector<Token>>& dict) {
        for (size_t i = begin; i < end;) {
            // A key must be a name and must have a value behind it.
            if (tokens[i].kind != Token::Name || i + 1 >= end) {
                return false;
            }
            std::vector<Token>& value = dict[tokens[i].text];
            ++i;
            if (tokens[i].kind == Token::DictOpen || tokens[i].kind == Token::ArrayOpen) {
                int nested = 0;
                for (const size_t from = i; i < end; ++i) {
                    // Counts both bracket kinds together. The outer pair is dropped and inner ones
                    // are kept: "<< /A [1 2] >>" is stored as /A [ 1 2 ], and "[3 0 R]" as 3 0 R.
                    nested += tokens[i].kind == Token::DictOpen || tokens[i].kind == Token::ArrayOpen ? 1 : 0;
                    nested -= tokens[i].kind == Token::DictClose || tokens[i].kind == Token::ArrayClose ? 1 : 0;
                    if (i > from && nested > 0) {
                        value.push_back(tokens[i]);
                    } else if (nested == 0) {
                        break;
                    }
                }
                // Steps over the closing mark to the next key.
                ++i;
            } else if (i + 2 < end && tokens[i + 2].text == "R") {
                // Looks two tokens ahead for "R". Without this, "5 0 R" would be stored as 5 and
                // the 0 would then be refused as a key.
                value.assign(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(i) + 3);
                i += 3;
            } else {
                value.push_back(tokens[i++]);
            }
        }
        return true;
    }

    bool readStream(int object, std::string& stream, std::string& error) {
        std::map<std::string, std::vector<Token>> dict;
        size_t after = 0;
        if (!readDict(object, dict, after, error)) {
            return false;
        }
        const std::string name = "object " + std::to_string(object);
        // The content is compared as plain bytes, so a stream with any filter is refused, not
        // decoded.
        if (dict.count("/Filter") != 0) {
            error = name + " is a compressed stream";
            return false;
        }
        const auto lengthEntry = dict.find("/Length");
        if (after == std::string::npos || lengthEntry == dict.end()) {
            error = name + " is no stream with a length";
            return false;
        }
        // Stays -1 if /Length is neither a number nor a reference to one, and is then refused by
        // the range check below.
        long length = -1;
        const std::vector<Token>& value = lengthEntry->second;
        if (value.size() == 1 && value[0].kind == Token::Number) {
            length = std::atol(value[0].text.c_str());
        } else if (value.size() == 3 && value[2].text == "R") {
            // The length may be an object of its own, as in "/Length 6 0 R"; readDict() puts its
            // number under the empty key.
            std::map<std::string, std::vector<Token>> lengthObject;
            size_t unused = 0;
            if (!readDict(std::atoi(value[0].text.c_str()), lengthObject, unused, error)) {
                return false;
            }
            const auto direct = lengthObject.find("");
            if (direct != lengthObject.end() && direct->second.size() == 1 && direct->second[0].kind == Token::Number) {
                length = std::atol(direct->second[0].text.c_str());
            }
        }
        // One line end after "stream" belongs to the syntax and not to the data. Further line
        // feeds count towards the length.
        if (m_pdf.compare(after, 2, "\r\n") == 0) {
            after += 2;
        } else if (after < m_pdf.size() && m_pdf[after] == '\n') {
            after += 1;
        }
        if (length < 0 || after + static_cast<size_t>(length) > m_pdf.size()) {
            error = name + " has no length that fits the file";
            return false;
        }
        // Only line ends may stand between the data and "endstream", so a wrong length is noticed
        // here unless it is off by line ends alone.
        const size_t end = m_pdf.find_first_not_of("\r\n", after + static_cast<size_t>(length));
        if (end == std::string::npos || m_pdf.compare(end, 9, "endstream") != 0) {
            error = name + ": no endstream after its length";
            return false;
        }
        stream = m_pdf.substr(after, static_cast<size_t>(length));
        return true;
    }

    const std::string& m_pdf;
    // Byte offset of each object in use, by object number. Filled by readXref(); every lookup in
    // readDict() depends on it.
    std::map<int, size_t> m_offsets;
};

// Empty when every page's content stream is sound; else the page (from 1) and its fault.
inline std::string pagesFault(const std::string& pdf) {
    std::vector<std::string> streams;
    std::string error;
    // The temporary PdfFile refers to pdf for the length of this call; streams holds copies.
    if (!PdfFile(pdf).pageContents(streams, error)) {
        return error;
    }
    for (size_t i = 0; i < streams.size(); ++i) {
        const std::string fault = contentFault(streams[i]);
        if (!fault.empty()) {
            // Counts the streams as pageContents() returns them, by object number, which may
            // differ from the page order of the document.
            return "page " + std::to_string(i + 1) + ": " + fault;
        }
    }
    return std::string();
}

} // namespace pdfinhalt
} // namespace test
} // namespace vemo
