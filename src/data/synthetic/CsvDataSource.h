// Reads one CSV file of field data into memory and hands its rows out as
// typed cells (text values; the type id comes from the header's name{T}).
//
// Contract:
// - The constructor reads and parses the whole file and never fails: an
//   unreadable file leaves a source without columns and rows (error line).
// - A UTF-8 byte-order mark at the very start of the file is skipped.
// - The first non-empty line is the header; it decides the separator (";",
//   else ",", else none). A row holds only the columns with a non-empty value
//   and is never empty.
// - getDataRowIterator stores a new iterator (count 0, caller owns it) over a
//   copy of the rows; it stays valid after the source is released.
// - createFromText parses text already in memory (lines cut at "\n", a
//   trailing "\r" removed) and returns a new source with count 0.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/PrintUtil.h"
#include "util/StdContainerBasedIteratorImplementation.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CsvDataSource : public BaseObject {
public:
    struct cell_t {
        std::string name;
        vemo_print_basic_type_id_t type;
        std::string value;
    };
    typedef std::map<std::string, cell_t> row_t;
    typedef std::vector<row_t> rows_t;
    typedef std::pair<std::string, vemo_print_basic_type_id_t> column_t;
    typedef StdContainerBasedIteratorImplementation<row_t, rows_t> row_iterator_t;

    explicit CsvDataSource(const std::string& fileName);
    ~CsvDataSource() override;

    virtual bool parseFile(const std::string& fileName);
    virtual void getDataRowIterator(row_iterator_t** out);
    virtual bool parseHeader(const std::string& line);
    virtual bool parseData(const std::string& line);

    static CsvDataSource* createFromText(const std::string& text);

    const std::vector<column_t>& getColumns() const { return m_columns; }
    const std::string& getSeparator() const { return m_separator; }
    size_t getRowCount() const { return m_rows.size(); }

private:
    CsvDataSource();
    // Header first, then data lines; true when a data line was accepted.
    bool parseLines(const std::vector<std::string>& lines);

    std::vector<column_t> m_columns;
    rows_t m_rows;
    std::string m_separator;
};
