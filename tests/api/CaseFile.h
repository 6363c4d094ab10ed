// Test helper: a case file of the example (the format of
// examples/src/CaseFileReader.h) as records that tests read, change and
// write back. Header-only: the request fuzz target includes it too.
//
// Contract: every line of the file is a record, comments and blank lines
// included. An entry's key and value are trimmed as the reader trims them;
// a "feld" entry splits into its six parts, the value being the rest of the
// line. text() writes the records back: a record nobody changed stands byte
// for byte as it was read, a changed or added field as
// "feld = <Feldkennung>;<LfdNrVordruck>;<Mzi>;<Kennzahl>;<Sachbereich>;<value>".
// Values are ISO-8859-15 bytes; the reader trims a value, so a leading or
// trailing blank does not reach the case.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace casefile {

inline std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t\r\n");
    return from == std::string::npos ? std::string() : text.substr(from, text.find_last_not_of(" \t\r\n") + 1 - from);
}

struct Field {
    std::string kennung;
    std::string lfdNr;
    std::string mzi;
    std::string kennzahl;
    std::string sachbereich;
    std::string value;

    std::string line() const {
        return "feld = " + kennung + ";" + lfdNr + ";" + mzi + ";" + kennzahl + ";" + sachbereich + ";" + value;
    }
};

struct Record {
    std::string line;  // as it stands, without its line feed
    std::string key;   // empty for a blank or comment line and a line without "="
    std::string value; // the trimmed text after the first "="

    bool isField() const { return key == "feld"; }
    // The six parts of a "feld" entry; false for another entry or one with fewer parts.
    bool field(Field& out) const {
        if (!isField()) {
            return false;
        }
        std::string* const parts[] = {&out.kennung, &out.lfdNr, &out.mzi, &out.kennzahl, &out.sachbereich};
        size_t from = 0;
        for (std::string* part : parts) {
            const size_t semicolon = value.find(';', from);
            if (semicolon == std::string::npos) {
                return false;
            }
            *part = trimmed(value.substr(from, semicolon - from));
            from = semicolon + 1;
        }
        out.value = trimmed(value.substr(from));
        return !out.kennung.empty();
    }
};

class CaseFile {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    static CaseFile parse(const std::string& text) {
        CaseFile file;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            file.m_records.push_back(record(line));
        }
        file.m_endsWithLineFeed = text.empty() || text.back() == '\n';
        return file;
    }

    // An unreadable file reads as no records.
    static CaseFile read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return parse(text.str());
    }

    std::vector<Record>& records() { return m_records; }
    const std::vector<Record>& records() const { return m_records; }

    // Every field entry, in file order.
    std::vector<Field> fields() const {
        std::vector<Field> out;
        Field field;
        for (const Record& r : m_records) {
            if (r.field(field)) {
                out.push_back(field);
            }
        }
        return out;
    }

    // The record index of the n-th field with that Feldkennung (from 0), or npos.
    size_t find(const std::string& kennung, size_t n = 0) const {
        Field field;
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (m_records[i].field(field) && field.kennung == kennung && n-- == 0) {
                return i;
            }
        }
        return npos;
    }

    // Rewrites the record at index as the given field.
    void setField(size_t index, const Field& field) { m_records.at(index) = record(field.line()); }

    // The value of the n-th field with that Feldkennung; false when there is none.
    bool setValue(const std::string& kennung, const std::string& value, size_t n = 0) {
        const size_t index = find(kennung, n);
        Field field;
        if (index == npos || !m_records[index].field(field)) {
            return false;
        }
        field.value = value;
        setField(index, field);
        return true;
    }

    // Adds the field after the last field with its Feldkennung, else at the end.
    void addField(const Field& field) {
        size_t after = npos;
        Field other;
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (m_records[i].field(other) && other.kennung == field.kennung) {
                after = i;
            }
        }
        const Record r = record(field.line());
        if (after == npos) {
            m_records.push_back(r);
        } else {
            m_records.insert(m_records.begin() + static_cast<long>(after) + 1, r);
        }
    }

    // Removes every field with that Feldkennung; how many there were.
    size_t removeFields(const std::string& kennung) {
        size_t removed = 0;
        Field field;
        for (size_t i = m_records.size(); i-- > 0;) {
            if (m_records[i].field(field) && field.kennung == kennung) {
                m_records.erase(m_records.begin() + static_cast<long>(i));
                ++removed;
            }
        }
        return removed;
    }

    std::string text() const {
        std::string out;
        for (size_t i = 0; i < m_records.size(); ++i) {
            out += m_records[i].line;
            if (i + 1 < m_records.size() || m_endsWithLineFeed) {
                out += '\n';
            }
        }
        return out;
    }

    bool write(const std::string& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text();
        return static_cast<bool>(out.flush());
    }

private:
    static Record record(const std::string& line) {
        Record r;
        r.line = line;
        const std::string text = trimmed(line);
        const size_t equals = text.find('=');
        if (!text.empty() && text[0] != '#' && equals != std::string::npos) {
            r.key = trimmed(text.substr(0, equals));
            r.value = trimmed(text.substr(equals + 1));
        }
        return r;
    }

    std::vector<Record> m_records;
    bool m_endsWithLineFeed = true;
};

// "Wort00000 Wort00001 ... Wort<count-1> ENDE": a long value whose words can be counted in a printout.
inline std::string numberedWords(int count) {
    std::string text;
    char word[24];
    for (int i = 0; i < count; ++i) {
        std::snprintf(word, sizeof(word), "Wort%05d ", i);
        text += word;
    }
    return text + "ENDE";
}

} // namespace casefile
