// Test helper: requests through the print API with the example's page
// description (or a changed copy) and a changed copy of its sample case.
//
// Contract: a SampleRequest starts the component, turns the page-description
// cache off and reads the case text (written to a scratch file); when it ends
// it restores the cache setting and shuts the component down. Only one may
// live at a time. pdf() and dump() answer the result code and leave the bytes
// of the buffer. The helpers change the sample case's text by field id.
#pragma once

#include "CaseFileReader.h"
#include "SampleFiles.h"
#include "doubles/MemoryPageDescFactory.h"
#include "druck/support/PdfPruefung.h"

#include "IPrintAPI.h"
#include "PrintInit.h"
#include "formatting/FormatEngineFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>
#include <vemo/util/VemoTypedMap.h>

#include <memory>
#include <string>

namespace sample {

class SampleRequest {
public:
    SampleRequest(const std::string& name, const std::string& caseText)
        : m_cacheWasActive(PRINTXMLCACHE_ACTIVE), m_api(init_vemoprint()) {
        PRINTXMLCACHE_ACTIVE = false;
        const std::string path = vemo::test::schreibeDatei(name + ".txt", caseText);
        m_read = m_api != nullptr && example::CaseFileReader().read(path, m_steuerfall, m_parameters, m_error);
    }
    ~SampleRequest() {
        m_api.reset();
        finalize_vemoprint();
        PRINTXMLCACHE_ACTIVE = m_cacheWasActive;
    }
    SampleRequest(const SampleRequest&) = delete;
    SampleRequest& operator=(const SampleRequest&) = delete;

    // Empty when the component started and the case was read.
    std::string setupFault() const {
        return m_api == nullptr ? std::string("init_vemoprint failed") : m_read ? std::string() : m_error;
    }

    int pdf(const std::string& pageDescription, std::string& bytes) {
        return request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_PDF, bytes);
    }
    int dump(const std::string& pageDescription, std::string& bytes) {
        return request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_XML, bytes);
    }

private:
    int request(const std::string& pageDescription, unsigned format, std::string& bytes) {
        vemo::util::VEmOBuffer buffer;
        vemo::print::Artefact artefact(format, vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER,
                                       IPrintAPI::VEMOPRINT_MODE_LIVE, &buffer);
        artefact.getParameter() = m_parameters;
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("2023_3", pageDescription));
        const int result = m_api->createArtefact(m_steuerfall, artefact, source, nullptr);
        bytes = buffer.toString();
        return result;
    }

    bool m_cacheWasActive;
    std::unique_ptr<IPrintAPI> m_api;
    vemo::data::VEmOErklSteuerFall m_steuerfall;
    vemo::util::VemoTypedMap m_parameters;
    std::string m_error;
    bool m_read = false;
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

// The sample case with one column (0 LfdNrVordruck, 1 Mzi, 2 Kennzahl, 3 Sachbereich, 4 value)
// of the field's first line replaced; the case unchanged when the field is missing.
const int SACHBEREICH = 3;
const int WERT = 4;

inline std::string fallMitSpalte(std::string fall, const std::string& feld, int spalte, const std::string& neu) {
    const std::string::size_type kopf = fall.find("feld = " + feld + ";");
    if (kopf == std::string::npos) {
        return fall;
    }
    std::string::size_type anfang = kopf;
    for (int i = 0; i <= spalte; ++i) {
        anfang = fall.find(';', anfang) + 1;
    }
    const std::string::size_type zeilenEnde = fall.find('\n', kopf);
    const std::string::size_type ende = spalte == WERT ? zeilenEnde : fall.find(';', anfang);
    fall.replace(anfang, ende - anfang, neu);
    return fall;
}

inline std::string fallMitWert(const std::string& fall, const std::string& feld, const std::string& wert) {
    return fallMitSpalte(fall, feld, WERT, wert);
}

} // namespace sample
