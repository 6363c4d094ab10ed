// Test helper: produces a PDF from a DruckFile and checks it from outside
// with qpdf and poppler-utils. A missing checker fails the test.
#pragma once

#include "druck/DruckFile.h"

#include <string>
#include <vector>

namespace vemo {
namespace test {

struct PdfWort {
    int seite; // from 1
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    std::string text; // UTF-8
};

// Runs a shell command; its standard output and exit code.
int fuehreAus(const std::string& befehl, std::string& ausgabe);

// The PDF bytes of the file through HaruEngine into a host buffer.
std::string erzeugePdf(DruckFile& file);

// Writes bytes into the test's working directory under a name prefixed with the running
// test's name (parallel test processes share the folder); answers the path.
std::string schreibeDatei(const std::string& name, const std::string& bytes);

// qpdf --check: true when the PDF is sound (a failure is reported with the output).
bool qpdfCheck(const std::string& pfad);

// Every word of every page from pdftotext -bbox.
std::vector<PdfWort> pdfWorte(const std::string& pfad);

// The whole text of the PDF (pdftotext -layout), pages separated by form feeds.
std::string pdfText(const std::string& pfad);

// qpdf --json output.
std::string qpdfJson(const std::string& pfad);

// The titles of the outline entries (qpdf --json), UTF-8, as qpdf lists them (an entry's kids before it).
std::vector<std::string> gliederungsTitel(const std::string& pfad);

// The content stream of each page, in page order (qpdf --qdf, uncompressed).
std::vector<std::string> seitenInhalte(const std::string& pfad);

// How often a text stands in a text.
size_t zaehle(const std::string& text, const std::string& was);

// Number of pages (qpdf --show-npages).
int pdfSeiten(const std::string& pfad);

// Renders one page with pdftoppm into <name>-<page>.png; the size of the image in bytes, -1 without one.
long seitenBild(const std::string& pfad, int seite, int aufloesung, const std::string& name);

// The words of a page, joined by blanks in reading order.
std::string seitenText(const std::vector<PdfWort>& worte, int seite);

// The first word equal to text, or null.
const PdfWort* findeWort(const std::vector<PdfWort>& worte, const std::string& text, int seite = 0);

} // namespace test
} // namespace vemo
