// The request fuzz oracle: what a PDF and a dump that answered 0 must hold.
// Shared by the request fuzz target, its replay test and the oracle's own
// tests, which feed it stored printouts.
//
// - pdfFault: "%PDF-", a page, and every page's content stream sound to its
//   end with only finite numbers where numbers belong (PdfContentStream.h).
// - textFault: every string shown lies on its page, start and end
//   (PdfTextPlacement.h), unless the drawing layer's check logged its error
//   line for it: a check line whose first page is that page or one before
//   it, and no more pages with text off than the check lines count. The
//   check numbers the pages of the file as the PDF does; a line names the
//   first of them. A page the text model cannot follow is a fault of its own
//   ("outside the oracle's model").
// - dumpFault: well-formed to Xerces.
// - printoutFault (both requests answered 0): when a field value of the case
//   shows in the dump (in a feld.wert variable) and the PDF request logged no
//   ERROR and no WARN but those for a missing feld.wert, one of the case's
//   values shows in the PDF; the canary parameter shows neither in the PDF
//   nor in the dump outside its own variable element, unless the page
//   description holds its text or names it.
// Each answers the empty text when the printout is right, else what is wrong.
#pragma once

#include "CaseFile.h"
#include "SampleFiles.h"
#include "support/PdfContentStream.h"
#include "support/PdfTextPlacement.h"

#include <vemo/logger/Logger.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace requestfuzz {

// The artefact parameter that no template prints; the fuzz case's values name it in ${...}.
inline const std::string& canaryName() {
    static const std::string name = "pruefung.kanarie";
    return name;
}

// Page objects of a PDF: "/Type /Page" not followed by "s" (libharu writes no object streams).
inline bool hasAPage(const std::string& pdf) {
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0) {
            return true;
        }
    }
    return false;
}

class ErrorFlag : public xercesc::DefaultHandler {
public:
    void error(const xercesc::SAXParseException&) override { failed = true; }
    void fatalError(const xercesc::SAXParseException&) override { failed = true; }
    bool failed = false;
};

// True when Xerces reads the bytes as well-formed XML (no DTD loaded, no validation); Xerces must be initialised.
inline bool wellFormed(const std::string& xml) {
    ErrorFlag handler;
    try {
        std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
        reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "dump", false);
        reader->parse(source);
    } catch (const xercesc::XMLException&) {
        return false;
    } catch (const xercesc::SAXException&) {
        return false;
    }
    return !handler.failed;
}

// What the oracle knows of a case file (examples/src/CaseFileReader.h): the field values it can find
// in a printout, and the canary parameter's value (empty when the case has none).
struct CaseMarks {
    std::vector<std::string> values;
    std::string canary;
};

// Values that print as they are and stand for the case alone: text fields of letters and digits (control
// bytes dropped as the component drops them), at least 4 long with a letter, found in no other entry.
inline CaseMarks caseMarks(const std::string& caseFile) {
    std::vector<std::string> otherEntries;
    std::set<std::string> numberFields;
    std::vector<std::pair<std::string, std::string>> fields;
    CaseMarks marks;
    casefile::Field field;
    const casefile::CaseFile file = casefile::CaseFile::read(caseFile);
    for (const casefile::Record& record : file.records()) {
        if (record.key.empty()) {
            continue;
        }
        if (record.isField()) {
            if (record.field(field)) {
                fields.emplace_back(field.kennung, field.value);
            }
            continue;
        }
        if (record.key == "zahlformat") {
            numberFields.insert(casefile::trimmed(record.value.substr(0, record.value.find(';'))));
        }
        if (record.key == "parameter." + canaryName()) {
            marks.canary = record.value;
        }
        otherEntries.push_back(casefile::trimmed(record.line));
    }
    for (const auto& field : fields) {
        std::string value;
        bool letter = false;
        bool plain = true;
        for (const char c : field.second) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                continue;
            }
            letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
            value += c;
        }
        bool alone = numberFields.count(field.first) == 0;
        for (const std::string& entry : otherEntries) {
            alone = alone && entry.find(value) == std::string::npos;
        }
        if (plain && letter && value.size() >= 4 && alone) {
            marks.values.push_back(value);
        }
    }
    return marks;
}

// The name of the dump's variable element whose text holds the offset, or empty.
inline std::string variableAround(const std::string& dump, size_t at) {
    const std::string open = "<variable name=\"";
    const size_t tag = dump.rfind(open, at);
    if (tag == std::string::npos) {
        return std::string();
    }
    const size_t nameEnd = dump.find('"', tag + open.size());
    const size_t textStart = dump.find('>', tag);
    if (nameEnd == std::string::npos || textStart == std::string::npos || textStart >= at ||
        dump.find('<', textStart) < at) {
        return std::string();
    }
    return dump.substr(tag + open.size(), nameEnd - tag - open.size());
}

inline std::string pdfFault(const std::string& pdf) {
    if (pdf.compare(0, 5, "%PDF-") != 0) {
        return "no PDF: " + pdf.substr(0, 40);
    }
    if (!hasAPage(pdf)) {
        return "a PDF without pages";
    }
    const std::string fault = vemo::test::pdfinhalt::pagesFault(pdf);
    return fault.empty() ? fault : "a PDF whose content is unsound: " + fault;
}

// A line of the drawing layer's text check: the first page it names and on how many pages it reports.
struct CheckLine {
    long firstPage = 0;
    long pages = 0;
};

// What the PDF request logged at WARN and above, as the oracle reads it.
struct PdfLog {
    bool error = false;             // a line at ERROR or above
    bool otherWarning = false;      // a WARN line other than a missing feld.wert
    bool missingFieldValue = false; // the WARN line for a feld.wert without value
    std::vector<CheckLine> checks;  // the text check's ERROR lines
};

// "Textzeile von Element >KIND< auf Seite N bei (X mm, Y mm) WAS - auf K Seite(n)"; false for other lines.
inline bool readCheckLine(const std::string& line, CheckLine& check) {
    const std::string start = "Textzeile von Element >";
    const std::string page = "< auf Seite ";
    const std::string count = " - auf ";
    const std::string end = " Seite(n)";
    const size_t at = line.find(start);
    const size_t pageAt = at == std::string::npos ? at : line.find(page, at + start.size());
    const size_t countAt = line.rfind(count);
    if (pageAt == std::string::npos || countAt == std::string::npos || countAt < pageAt ||
        line.size() < end.size() || line.compare(line.size() - end.size(), end.size(), end) != 0) {
        return false;
    }
    char* rest = nullptr;
    check.firstPage = std::strtol(line.c_str() + pageAt + page.size(), &rest, 10);
    if (rest == line.c_str() + pageAt + page.size() || std::string(rest).compare(0, 5, " bei ") != 0) {
        return false;
    }
    const char* pages = line.c_str() + countAt + count.size();
    check.pages = std::strtol(pages, &rest, 10);
    return rest != pages && rest == line.c_str() + line.size() - end.size() && check.firstPage > 0 && check.pages > 0;
}

inline PdfLog readPdfLog(const std::vector<vemo::logger::MemoryLogSink::Record>& records) {
    PdfLog log;
    for (const vemo::logger::MemoryLogSink::Record& record : records) {
        if (record.level >= vemo::logger::Level::Error) {
            log.error = true;
            CheckLine check;
            if (readCheckLine(record.line, check)) {
                log.checks.push_back(check);
            }
        } else if (record.level == vemo::logger::Level::Warn) {
            const bool missing = record.line.find("Kein Wert mit Schluessel=\"feld.wert\" ") != std::string::npos;
            log.missingFieldValue = log.missingFieldValue || missing;
            log.otherWarning = log.otherWarning || !missing;
        }
    }
    return log;
}

// The PDF's content streams must be sound (pdfFault) before this reads them.
inline std::string textFault(const std::string& pdf, const PdfLog& log) {
    std::vector<vemo::test::pdfinhalt::TextOffPage> off;
    std::string outside;
    if (!vemo::test::pdfinhalt::textsOffThePage(pdf, off, outside)) {
        return "a text outside the oracle's model: " + outside;
    }
    std::set<size_t> offPages;
    long reported = 0;
    for (const CheckLine& check : log.checks) {
        reported += check.pages;
    }
    for (const vemo::test::pdfinhalt::TextOffPage& text : off) {
        bool named = false;
        for (const CheckLine& check : log.checks) {
            named = named || check.firstPage <= static_cast<long>(text.page);
        }
        if (!named) {
            char point[96];
            std::snprintf(point, sizeof(point), "(%.2f, %.2f)", text.x, text.y);
            return "the text shown at offset " + std::to_string(text.offset) + " of page " +
                   std::to_string(text.page) + " reaches " + point +
                   ", off the page's media box, and no check line names that page or one before it";
        }
        offPages.insert(text.page);
    }
    if (static_cast<long>(offPages.size()) > reported) {
        return "texts off " + std::to_string(offPages.size()) + " pages, and the check lines report " +
               std::to_string(reported) + " pages";
    }
    return std::string();
}

inline std::string dumpFault(const std::string& dump) {
    return wellFormed(dump) ? std::string() : "no well-formed dump: " + dump.substr(0, 40);
}

// The page description is the input: a value it holds itself proves nothing.
inline std::string printoutFault(const std::string& pdf, const std::string& dump, const PdfLog& pdfLog,
                                 const CaseMarks& marks, const std::string& pageDescription) {
    // A page description that holds the canary's text or names the parameter may print it.
    const bool canaryAsked = pageDescription.find(marks.canary) != std::string::npos ||
                             pageDescription.find("kanarie") != std::string::npos;
    if (!marks.canary.empty() && !canaryAsked) {
        if (pdf.find(marks.canary) != std::string::npos) {
            return "the PDF holds the canary parameter " + canaryName();
        }
        for (size_t at = dump.find(marks.canary); at != std::string::npos; at = dump.find(marks.canary, at + 1)) {
            const bool own = variableAround(dump, at) == canaryName() && dump[at - 1] == '>' &&
                             dump.compare(at + marks.canary.size(), 11, "</variable>") == 0;
            if (!own) {
                return "the dump holds the canary parameter " + canaryName() + " at offset " + std::to_string(at) +
                       ", outside its variable";
            }
        }
    }
    // An error or another warning may explain a printout without values; a missing feld.wert alone does not.
    if (pdfLog.error || pdfLog.otherWarning) {
        return std::string();
    }
    bool inDump = false;
    for (const std::string& value : marks.values) {
        if (pageDescription.find(value) != std::string::npos) {
            continue;
        }
        if (pdf.find(value) != std::string::npos) {
            return std::string();
        }
        for (size_t at = dump.find(value); at != std::string::npos && !inDump; at = dump.find(value, at + 1)) {
            inDump = variableAround(dump, at) == "feld.wert";
        }
    }
    if (!inDump) {
        return std::string();
    }
    return pdfLog.missingFieldValue ? "the dump holds a field value of the case, the PDF none, and the PDF request "
                                      "logged no error, only warnings of a feld.wert without value"
                                    : "the dump holds a field value of the case, the PDF none, and the PDF request "
                                      "logged no warning";
}

} // namespace requestfuzz
