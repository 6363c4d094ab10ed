// Test helper: requests through the print API with the example's page
// description (or a changed copy) and a changed copy of its sample case.
//
// Contract: a SampleRequest is a PrintSession on the case text (written to a
// scratch file first). The helpers change the sample case's text by field id.
#pragma once

#include "CaseFile.h"
#include "PrintSession.h"
#include "SampleFiles.h"
#include "druck/support/PdfPruefung.h"

#include <string>

namespace sample {

class SampleRequest : public printsession::PrintSession {
public:
    SampleRequest(const std::string& name, const std::string& caseText)
        : PrintSession(vemo::test::schreibeDatei(name + ".txt", caseText)) {}
};

// Replaces the first occurrence of alt in text; false when there is none.
inline bool ersetze(std::string& text, const std::string& alt, const std::string& neu) {
    const std::string::size_type pos = text.find(alt);
    if (pos == std::string::npos) {
        return false;
    }
    text.replace(pos, alt.size(), neu);
    return true;
}

// The case with the sachbereich or the value of the field's first line replaced; the case unchanged
// when the field is missing.
inline std::string fallMitSachbereich(const std::string& fall, const std::string& feld, const std::string& neu) {
    casefile::CaseFile datei = casefile::CaseFile::parse(fall);
    const size_t index = datei.find(feld);
    casefile::Field zeile;
    if (index == casefile::CaseFile::npos || !datei.records()[index].field(zeile)) {
        return fall;
    }
    zeile.sachbereich = neu;
    datei.setField(index, zeile);
    return datei.text();
}

inline std::string fallMitWert(const std::string& fall, const std::string& feld, const std::string& wert) {
    casefile::CaseFile datei = casefile::CaseFile::parse(fall);
    return datei.setValue(feld, wert) ? datei.text() : fall;
}

} // namespace sample
