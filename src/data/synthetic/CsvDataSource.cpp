#include "data/synthetic/CsvDataSource.h"

#include "util/PrintLog.h"

#include <vemo/util/FileUtils.h>
#include <vemo/util/StringUtils.h>

namespace {
const char* const TRIM_CHARACTERS = " \t\r\n";
// A UTF-8 byte-order mark at the very start of the file is no part of the header.
const std::string UTF8_BOM = "\357\273\277";
}

CsvDataSource::CsvDataSource() : m_separator(",") {}

CsvDataSource::CsvDataSource(const std::string& fileName) : m_separator(",") { parseFile(fileName); }

CsvDataSource::~CsvDataSource() {}

CsvDataSource* CsvDataSource::createFromText(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line[line.size() - 1] == '\r') {
            line.erase(line.size() - 1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    CsvDataSource* source = new CsvDataSource();
    source->parseLines(lines);
    return source;
}

bool CsvDataSource::parseFile(const std::string& fileName) {
    VEMOPRINT_TRACE_ENTER("CsvDataSource::parseFile");
    std::vector<std::string> lines;
    if (!vemo::util::readStringFromFile(fileName, lines)) {
        VEMOPRINT_LOG_ERROR(1024, "Datei >%s< konnte nicht eingelesen werden - wird ignoriert", fileName.c_str());
        return false;
    }
    VEMOPRINT_LOG_INFO(1024, "Lese CSV Datei ein: %s", fileName.c_str());
    const bool result = parseLines(lines);
    VEMOPRINT_TRACE_LEAVE("CsvDataSource::parseFile");
    return result;
}

bool CsvDataSource::parseLines(const std::vector<std::string>& lines) {
    bool headerDone = false;
    bool result = false;
    std::string withoutBom;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string* current = &lines[i];
        if (i == 0 && current->compare(0, UTF8_BOM.size(), UTF8_BOM) == 0) {
            withoutBom = current->substr(UTF8_BOM.size());
            current = &withoutBom;
        }
        const std::string& line = *current;
        if (line.empty()) {
            continue;
        }
        if (!headerDone) {
            headerDone = parseHeader(line);
        } else if (parseData(line)) {
            result = true;
        }
    }
    VEMOPRINT_LOG_INFO(512, "%d Datensaetze eingelesen", static_cast<int>(m_rows.size()));
    return result;
}

bool CsvDataSource::parseHeader(const std::string& line) {
    VEMOPRINT_TRACE_ENTER("CsvDataSource::parseHeader");
    if (line.empty()) {
        VEMOPRINT_LOG_ERROR(512, "%s", "Leere Spaltenzeile erhalten. Kann Spaltendefinitionen nicht einlesen.");
        return false;
    }
    VEMOPRINT_LOG_DEBUG(512, "Bearbeite Kopfzeile: %s", line.c_str());
    std::vector<std::string> cells;
    if (line.find(';') != std::string::npos) {
        m_separator = ";";
    } else if (line.find(',') != std::string::npos) {
        m_separator = ",";
    } else {
        m_separator.clear();
    }
    if (m_separator.empty()) {
        VEMOPRINT_LOG_DEBUG(512, "%s", "Kein CSV Trennzeichen erkannt");
        cells.push_back(line);
    } else {
        VEMOPRINT_LOG_DEBUG(256, "Benutze >%s< als CSV Trennzeichen", m_separator.c_str());
        PrintUtil_splitStringX(line, m_separator, cells);
    }
    for (const std::string& rawCell : cells) {
        const std::string cell = vemo::util::trim(rawCell, TRIM_CHARACTERS);
        if (cell.empty()) {
            continue;
        }
        std::string name;
        vemo_print_basic_type_id_t type = VEMO_PRINT_BASIC_TYPE_INVALID;
        PrintUtil_extractVemoPrintType(cell, name, type, "{", "}");
        VEMOPRINT_LOG_DEBUG(512, "Spalte >%s< mit Typ >%d< gefunden.", name.c_str(), static_cast<int>(type));
        m_columns.push_back(column_t(name, type));
    }
    VEMOPRINT_TRACE_LEAVE("CsvDataSource::parseHeader");
    return true;
}

bool CsvDataSource::parseData(const std::string& line) {
    VEMOPRINT_TRACE_ENTER("CsvDataSource::parseLine");
    if (m_columns.empty()) {
        VEMOPRINT_LOG_ERROR(512, "%s", "Keine Spaltendefinitionen vorhanden. Kann Zeile nicht einlesen.");
        return false;
    }
    if (line.empty()) {
        VEMOPRINT_LOG_ERROR(512, "%s", "Leere Datenzeile erhalten. Kann Zeile nicht einlesen.");
        return false;
    }
    VEMOPRINT_LOG_DEBUG(512, "Bearbeite Zeile: %s", line.c_str());
    std::vector<std::string> pieces;
    if (!m_separator.empty() && line.find(m_separator) != std::string::npos) {
        PrintUtil_splitStringX(line, m_separator, pieces);
    } else {
        pieces.push_back(line);
    }
    row_t row;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const column_t& column = m_columns[i];
        VEMOPRINT_LOG_DEBUG(512, "Bearbeite Spalte >%s<", column.first.c_str());
        std::string value;
        if (i < pieces.size()) {
            value = vemo::util::trim(pieces[i], TRIM_CHARACTERS);
            if (value.size() >= 2 && value[0] == '"' && value[value.size() - 1] == '"') {
                value = vemo::util::replacePattern(value.substr(1, value.size() - 2), "\"\"", "\"");
            }
        }
        if (value.empty()) {
            VEMOPRINT_LOG_DEBUG(512, "%s", "Wert ist leer und wird nicht zugewiesen!");
            continue;
        }
        cell_t& cell = row[column.first];
        cell.name = column.first;
        cell.type = column.second;
        cell.value = value;
        VEMOPRINT_LOG_DEBUG(512, "Wert zugewiesen: %s", value.c_str());
    }
    if (row.empty()) {
        VEMOPRINT_LOG_DEBUG(512, "Hinweis: es wurden nur %u von %u Spalten eingelesen! Die Zeile war: %s", 0u,
                            static_cast<unsigned>(m_columns.size()), line.c_str());
    } else {
        m_rows.push_back(row);
    }
    VEMOPRINT_TRACE_LEAVE("CsvDataSource::parseLine");
    return true;
}

void CsvDataSource::getDataRowIterator(row_iterator_t** out) {
    VEMOPRINT_TRACE_ENTER("CsvDataSource::getDataRowIterator");
    if (out != nullptr) {
        *out = new row_iterator_t(m_rows);
    }
    VEMOPRINT_TRACE_LEAVE("CsvDataSource::getDataRowIterator");
}
