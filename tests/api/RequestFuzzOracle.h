// The request fuzz oracle: what a PDF and a dump that answered 0 must hold.
// Shared by the request fuzz target, its replay test and the oracle's own
// tests, which feed it stored printouts.
//
// - pdfFault: "%PDF-", a page, and every page's content stream sound to its
//   end with only finite numbers where numbers belong (PdfContentStream.h).
// - dumpFault: well-formed to Xerces.
// - printoutFault (both requests answered 0): when a field value of the case
//   shows in the dump (in a feld.wert variable) and the PDF request logged no
//   line at WARN or above, one of the case's values shows in the PDF; the
//   canary parameter shows neither in the PDF nor in the dump outside its own
//   variable element, unless the page description holds its text or names it.
// Each answers the empty text when the printout is right, else what is wrong.
#pragma once

#include "CaseFile.h"
#include "SampleFiles.h"
#include "support/PdfContentStream.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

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

inline std::string dumpFault(const std::string& dump) {
    return wellFormed(dump) ? std::string() : "no well-formed dump: " + dump.substr(0, 40);
}

// The page description is the input: a value it holds itself proves nothing.
inline std::string printoutFault(const std::string& pdf, const std::string& dump, bool pdfWarned,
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
    if (pdfWarned) {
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
    return inDump ? "the dump holds a field value of the case, the PDF none, and the PDF request logged no warning"
                  : std::string();
}

} // namespace requestfuzz
