// Reading CSV text into typed rows.
#include "data/synthetic/CsvDataSource.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// Being a map, a row forgets the column order and holds one cell per name; the order is checked
// through getColumns instead.
typedef std::map<std::string, std::pair<int, std::string>> Row; // name -> (type, value)

// Drains a new iterator into plain maps and checks two rules for each cell on the way: it is filed
// under its own name, and its value is not empty. An empty field in the text therefore shows up as
// a missing cell, not as an empty one.
std::vector<Row> rowsOf(CsvDataSource& source) {
    CsvDataSource::row_iterator_t* raw = nullptr;
    source.getDataRowIterator(&raw);
    BaseIntrusivePtr<CsvDataSource::row_iterator_t> iterator(raw);
    std::vector<Row> rows;
    while (iterator->hasNext()) {
        Row row;
        for (const CsvDataSource::row_t::value_type& cell : iterator->getNext()) {
            EXPECT_EQ(cell.first, cell.second.name);
            EXPECT_FALSE(cell.second.value.empty());
            row[cell.first] = std::make_pair(static_cast<int>(cell.second.type), cell.second.value);
        }
        rows.push_back(row);
    }
    return rows;
}

// The columns are a vector because their order counts and a name may occur twice; the title is
// printed with a failure to tell the cases apart.
struct CsvCase {
    const char* title;
    std::string text;
    std::vector<std::pair<std::string, int>> columns;
    std::vector<Row> rows;
};

class CsvDataSourceTableTest : public ::testing::TestWithParam<CsvCase> {};

// The header decides how all lines are split. With "a,b;c" the semicolon wins and "a,b" is one
// column name; with "a , b" the comma separates; with the single column "a" a later "x,y" stays
// one value. Splitting comes before unquoting, so the quoted x;y falls into two cells that each
// keep one quote mark.
TEST_P(CsvDataSourceTableTest, ReadsRowsAsTheFormatSays) {
    const CsvCase& c = GetParam();
    BaseIntrusivePtr<CsvDataSource> source(CsvDataSource::createFromText(c.text));
    std::vector<std::pair<std::string, int>> columns;
    for (const CsvDataSource::column_t& column : source->getColumns()) {
        columns.push_back(std::make_pair(column.first, static_cast<int>(column.second)));
    }
    EXPECT_EQ(c.columns, columns) << c.title;
    EXPECT_EQ(c.rows, rowsOf(*source)) << c.title;
}

// The numeric column types as the source reports them. The table also uses 0, which is what an
// unknown type letter such as Q yields.
const int S = 1, I = 2, U = 3;

// The first letter after the brace sets the type: {Integer} counts as I, {s} is unknown because
// case matters, and {U works unclosed. A brace with nothing after it stays in the name, as in
// "y{". With two columns named a, "1;2" keeps 2 because the later value wins, but "1;" keeps 1
// because an empty value is not stored. A line that stores no cell yields no row. The byte-order
// mark is dropped at the start of the text and kept as data elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Format, CsvDataSourceTableTest,
    ::testing::Values(
        CsvCase{"typed columns, leading zeros stay",
                "Feld;Wert{I};Anzahl{U}\n0100;-5;7",
                {{"Feld", S}, {"Wert", I}, {"Anzahl", U}},
                {{{"Anzahl", {U, "7"}}, {"Feld", {S, "0100"}}, {"Wert", {I, "-5"}}}}},
        CsvCase{
            "semicolon wins over comma", "a,b;c\n1;2", {{"a,b", S}, {"c", S}}, {{{"a,b", {S, "1"}}, {"c", {S, "2"}}}}},
        CsvCase{"comma separator, blanks trimmed",
                "a , b\n 1 ,\t2 ",
                {{"a", S}, {"b", S}},
                {{{"a", {S, "1"}}, {"b", {S, "2"}}}}},
        CsvCase{"empty header cell yields no column",
                "a;;b\n1;2;3",
                {{"a", S}, {"b", S}},
                {{{"a", {S, "1"}}, {"b", {S, "2"}}}}},
        CsvCase{"short lines",
                "a;b\nx\nx;\n;y",
                {{"a", S}, {"b", S}},
                {{{"a", {S, "x"}}}, {{"a", {S, "x"}}}, {{"b", {S, "y"}}}}},
        CsvCase{"quotes do not protect the separator",
                "a;b\n\"x;y\"",
                {{"a", S}, {"b", S}},
                {{{"a", {S, "\"x"}}, {"b", {S, "y\""}}}}},
        CsvCase{"quoted value with doubled quote", "a\n\" \"\"\"", {{"a", S}}, {{{"a", {S, " \""}}}}},
        CsvCase{"doubled quote outside quotes stays", "a\nx\"\"y", {{"a", S}}, {{{"a", {S, "x\"\"y"}}}}},
        CsvCase{"quoted empty and blanks store nothing",
                "a;b\n\"\";   \n1;2",
                {{"a", S}, {"b", S}},
                {{{"a", {S, "1"}}, {"b", {S, "2"}}}}},
        CsvCase{"type letters",
                "x{Q};y{;z {S};w{s};v{Integer};u{U",
                {{"x", 0}, {"y{", S}, {"z ", S}, {"w", 0}, {"v", I}, {"u", U}},
                {}},
        CsvCase{"duplicate column names share one cell",
                "a;a\n1;2\n1;",
                {{"a", S}, {"a", S}},
                {{{"a", {S, "2"}}}, {{"a", {S, "1"}}}}},
        CsvCase{"header of blanks defines nothing", "  \t \n1;2", {}, {}},
        CsvCase{"header only", "a;b\n", {{"a", S}, {"b", S}}, {}},
        CsvCase{"empty lines skipped, blank line stores nothing",
                "\n\na\n\n1\n   \n2\n",
                {{"a", S}},
                {{{"a", {S, "1"}}}, {{"a", {S, "2"}}}}},
        CsvCase{"single column header keeps commas in data", "a\nx,y", {{"a", S}}, {{{"a", {S, "x,y"}}}}},
        CsvCase{"CR LF line ends", "a;b\r\n1;2\r\n", {{"a", S}, {"b", S}}, {{{"a", {S, "1"}}, {"b", {S, "2"}}}}},
        CsvCase{"bytes pass unchanged", "a\n\244 \240x", {{"a", S}}, {{{"a", {S, "\244 \240x"}}}}},
        CsvCase{"byte-order mark before the header",
                "\357\273\277Feld;Wert\n1;2",
                {{"Feld", S}, {"Wert", S}},
                {{{"Feld", {S, "1"}}, {"Wert", {S, "2"}}}}},
        CsvCase{"byte-order mark alone on the first line", "\357\273\277\na\n1", {{"a", S}}, {{{"a", {S, "1"}}}}},
        CsvCase{"byte-order mark later is data",
                "a\n\357\273\2771",
                {{"a", S}},
                {{{"a", {S, "\357\273\2771"}}}}},
        CsvCase{"empty text", "", {}, {}}));

TEST(CsvDataSourceTest, ReadsAFileAndReportsWhatItRead) {
    ScopedLogCapture capture(Level::Info);
    BaseIntrusivePtr<CsvDataSource> source(new CsvDataSource(VEMO_TEST_DATA_DIR "/csv/synthetisch.csv"));
    EXPECT_EQ(";", source->getSeparator());
    EXPECT_EQ(7u, source->getColumns().size());
    EXPECT_EQ(4u, source->getRowCount());
    EXPECT_TRUE(capture.sink().contains(Level::Info, "4 Datensaetze eingelesen"));

    // An empty source serves as the starting point for calling parseFile directly, since the
    // constructor has no return value to check.
    BaseIntrusivePtr<CsvDataSource> fresh(CsvDataSource::createFromText(""));
    EXPECT_TRUE(fresh->parseFile(VEMO_TEST_DATA_DIR "/csv/synthetisch.csv"));
    BaseIntrusivePtr<CsvDataSource> headerOnly(CsvDataSource::createFromText(""));
    // The result tells whether rows were read, not whether the file could be opened: a file with
    // nothing but a header gives false.
    EXPECT_FALSE(headerOnly->parseFile(VEMO_TEST_DATA_DIR "/csv/nur_kopfzeile.csv"));
    EXPECT_TRUE(capture.sink().contains(Level::Info, "0 Datensaetze eingelesen"));
}

TEST(CsvDataSourceTest, FileWithByteOrderMarkKeepsItsRows) {
    BaseIntrusivePtr<CsvDataSource> source(new CsvDataSource(VEMO_TEST_DATA_DIR "/csv/mit_bom.csv"));
    // ASSERT rather than EXPECT, because front() below must not run on an empty list; the row
    // count is guarded in the same way before rows[0].
    ASSERT_EQ(2u, source->getColumns().size());
    // A mark left in place would be part of the first column name, and this comparison would fail.
    EXPECT_EQ("Feld", source->getColumns().front().first);
    const std::vector<Row> rows = rowsOf(*source);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ((Row{{"Feld", {1, "0100"}}, {"Wert", {2, "5"}}}), rows[0]);
}

TEST(CsvDataSourceTest, UnreadableFileLeavesAnEmptySource) {
    ScopedLogCapture capture(Level::Error);
    const std::string path = VEMO_TEST_DATA_DIR "/csv/gibt_es_nicht.csv";
    // The constructor does not throw for a file it cannot read. It logs the path and leaves a
    // source without columns or rows that can still be asked for both.
    BaseIntrusivePtr<CsvDataSource> source(new CsvDataSource(path));
    EXPECT_TRUE(source->getColumns().empty());
    EXPECT_TRUE(rowsOf(*source).empty());
    EXPECT_TRUE(
        capture.sink().contains(Level::Error, "Datei >" + path + "< konnte nicht eingelesen werden - wird ignoriert"));
    EXPECT_FALSE(source->parseFile(path));
}

TEST(CsvDataSourceTest, RefusedLinesAreReportedAndDoNotStopTheWalk) {
    ScopedLogCapture capture(Level::Error);
    // The header of blanks defines no columns, so both data lines are refused. Two error lines
    // prove that the second was still tried after the first had failed.
    BaseIntrusivePtr<CsvDataSource> noColumns(CsvDataSource::createFromText("   \n1\n2"));
    // Counted before the direct parseData call below, so the number covers the two lines of the
    // text alone.
    EXPECT_EQ(2u,
              capture.sink().count(Level::Error, "Keine Spaltendefinitionen vorhanden. Kann Zeile nicht einlesen."));
    EXPECT_FALSE(noColumns->parseData("x"));
    EXPECT_FALSE(noColumns->parseHeader(""));
    EXPECT_TRUE(
        capture.sink().contains(Level::Error, "Leere Spaltenzeile erhalten. Kann Spaltendefinitionen nicht einlesen."));
    BaseIntrusivePtr<CsvDataSource> source(CsvDataSource::createFromText("a\n1"));
    // An empty line is an error, but a line of blanks is not: it returns true and still adds no
    // row, so the row count stays at 1.
    EXPECT_FALSE(source->parseData(""));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Leere Datenzeile erhalten. Kann Zeile nicht einlesen."));
    EXPECT_TRUE(source->parseData("   ")); // accepted, stores nothing
    EXPECT_EQ(1u, source->getRowCount());
}

TEST(CsvDataSourceTest, IteratorIsASnapshotThatOutlivesTheSource) {
    CsvDataSource::row_iterator_t* raw = nullptr;
    {
        BaseIntrusivePtr<CsvDataSource> source(CsvDataSource::createFromText("a\n1\n2"));
        // Taken while the source holds two rows. The third is added afterwards and must not appear
        // in this iterator, although the source then counts 3.
        source->getDataRowIterator(&raw);
        source->parseData("3");
        EXPECT_EQ(3u, source->getRowCount());
    }
    // The source has gone out of scope by now, so the rows read below must belong to the iterator
    // itself.
    BaseIntrusivePtr<CsvDataSource::row_iterator_t> iterator(raw);
    ASSERT_TRUE(iterator->hasNext());
    EXPECT_EQ("1", iterator->getNext()["a"].value);
    ASSERT_TRUE(iterator->hasNext());
    EXPECT_EQ("2", iterator->getNext()["a"].value);
    EXPECT_FALSE(iterator->hasNext());

    BaseIntrusivePtr<CsvDataSource> empty(CsvDataSource::createFromText("a"));
    // The pointer can be reused because the first iterator is already held by its own intrusive
    // pointer. A source without rows still hands out an iterator, one that is at its end.
    empty->getDataRowIterator(&raw);
    BaseIntrusivePtr<CsvDataSource::row_iterator_t> none(raw);
    EXPECT_FALSE(none->hasNext());
}

} // namespace
