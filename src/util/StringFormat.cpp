#include "util/StringFormat.h"

#include "util/IllegalArgumentException.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"
#include "util/SubstitutionBudget.h"
#include "util/SubstitutionLimitException.h"

namespace {

// Ends the substitution of the variable name with a FATAL line: its result
// would grow beyond bound bytes (format: the line's text).
[[noreturn]] void abbruch(const char* format, const std::string& name, uint64_t bound) {
    const std::string grund =
        vemo::util::getFormattedString(name.size() + 128, format, name.c_str(), static_cast<unsigned long>(bound));
    VEMOPRINT_LOGTEXT_FATAL(grund);
    throw SubstitutionLimitException(grund, __FILE__, __LINE__);
}

// Fails the substitution of the variable name when out would grow by mehr
// bytes beyond the longest value, or beyond what the artefact's budget lets
// a substitution of eingabe bytes add.
void pruefeLaenge(const std::string& out, std::string::size_type mehr, std::string::size_type eingabe,
                  const std::string& name) {
    if (mehr > StringFormat::MAX_LAENGE || out.size() > StringFormat::MAX_LAENGE - mehr) {
        abbruch("Variablensubstitution fuer Variable=%s ergibt mehr als %lu Bytes - Abbruch", name,
                StringFormat::MAX_LAENGE);
    }
    const SubstitutionBudget* budget = SubstitutionBudget::current();
    const std::string::size_type danach = out.size() + mehr;
    if (budget != nullptr && danach > eingabe && !budget->allows(danach - eingabe)) {
        abbruch("Variablensubstitution fuer Variable=%s ergibt insgesamt mehr als %lu zusaetzliche Bytes - Abbruch",
                name, budget->getLimit());
    }
}

// The output of one substitution: seals a literal value before text is
// appended after it, and tells whether it holds a literal value alone.
class Ausgabe {
public:
    explicit Ausgabe(std::string& out) : m_out(out) {}
    void plain(const std::string& text, std::string::size_type from, std::string::size_type length) {
        if (length == 0) {
            return;
        }
        if (m_literalEnds) {
            LiteralText::seal(m_out);
            m_literalEnds = false;
        }
        m_out.append(text, from, length);
        m_pieces += 2;
    }
    void literal(const std::string& value) {
        if (value.empty()) {
            return;
        }
        LiteralText::append(m_out, value);
        m_literalEnds = true;
        ++m_pieces;
    }
    bool wholeLiteral() const { return m_pieces == 1; }

private:
    std::string& m_out;
    bool m_literalEnds = false;
    int m_pieces = 0; // a literal value counts 1, other text 2
};

} // namespace

StringFormat::StringFormat() : m_beginMarker("${"), m_endMarker("}") {}

StringFormat::~StringFormat() {}

bool StringFormat::substitute(const std::string& text, std::string& out, BaseIntrusivePtr<StringFormatMap> lookup) {
    bool wholeLiteral = false;
    return substitute(text, out, lookup, std::string(), wholeLiteral);
}

bool StringFormat::substitute(const std::string& text, std::string& out, BaseIntrusivePtr<StringFormatMap> lookup,
                              const std::string& target, bool& wholeLiteral) {
    VEMOPRINT_TRACE_ENTER("StringFormat::substitute");
    wholeLiteral = false;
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

    const std::string::size_type limit = text.size();
    const std::string::size_type beginLength = m_beginMarker.size();
    const std::string::size_type endLength = m_endMarker.size();

    bool result = true;
    bool variableOpen = false;
    std::string::size_type copyPosition = 0;
    std::string::size_type position = 0;
    std::string::size_type variableStart = 0;

    std::string name;
    std::string value;
    Ausgabe ausgabe(out);
    // The variable named when out grows too long.
    const std::string& built = target.empty() ? name : target;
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
                    pruefeLaenge(out, position - 1 - copyPosition, limit, built);
                    ausgabe.plain(text, copyPosition, position - 1 - copyPosition);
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
        pruefeLaenge(out, variableStart - copyPosition, limit, built);
        ausgabe.plain(text, copyPosition, variableStart - copyPosition);
        bool literal = false;
        if (lookup->getValueFor(name, value, literal)) {
            pruefeLaenge(out, value.size(), limit, built);
            if (literal) {
                ausgabe.literal(value);
                pruefeLaenge(out, 0, limit, built);
            } else {
                ausgabe.plain(value, 0, value.size());
            }
            result = true;
        } else {
            pruefeLaenge(out, position + endLength - variableStart, limit, built);
            ausgabe.plain(text, variableStart, position + endLength - variableStart);
            result = false;
        }
        variableOpen = false;
        position += endLength;
        copyPosition = position;
    }
    if (copyPosition < limit) {
        pruefeLaenge(out, limit - copyPosition, limit, built);
        ausgabe.plain(text, copyPosition, limit - copyPosition);
    }
    wholeLiteral = ausgabe.wholeLiteral();
    SubstitutionBudget* budget = SubstitutionBudget::current();
    if (budget != nullptr && out.size() > limit) {
        budget->add(out.size() - limit);
    }
    VEMOPRINT_TRACE_LEAVE("StringFormat::substitute");
    return result;
}
