// Runs arbitrary bytes as the page description of an income-tax case through
// createArtefact, once as PDF and once as XML dump; shared by the request fuzz
// target and its replay test.
//
// Contract: one RequestFuzzCase starts the component, turns the
// page-description cache off and reads the case; it is meant to be kept for
// many inputs and, when it ends, restores the cache setting and shuts the
// component down. Only one may live at a time. fault() answers the empty text
// when every request that answered 0 left a right printout in its buffer (the
// oracle in RequestFuzzOracle.h; the PDF request's lines at WARN and above are
// caught for it), else what was wrong.
#pragma once

#include "PrintSession.h"
#include "RequestFuzzOracle.h"
#include "doubles/MemoryPageDescFactory.h"

#include "IPrintAPI.h"
#include "PrintInit.h"
#include "formatting/FormatEngineFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <memory>
#include <string>

namespace requestfuzz {

// The request fuzz case: values with "$", backslash, braces, 0x1A and NUL, the canary parameter, and an
// explanation that runs over pages.
inline std::string fuzzCaseFile() { return std::string(VEMO_TEST_DATA_DIR) + "/fuzz/fall/est2023_fuzzfall.txt"; }

class RequestFuzzCase : public printsession::PrintSession {
public:
    explicit RequestFuzzCase(const std::string& caseFile) : PrintSession(caseFile) {
        xercesc::XMLPlatformUtils::Initialize();
        m_marks = caseMarks(caseFile);
    }
    ~RequestFuzzCase() override { xercesc::XMLPlatformUtils::Terminate(); }

    // Empty when the case also suits the oracle: it holds field values the oracle can find.
    std::string oracleSetupFault() const {
        const std::string fault = setupFault();
        return !fault.empty() || !m_marks.values.empty() ? fault
                                                        : std::string("the case holds no field value the oracle can find");
    }

    std::string fault(const std::string& pageDescription) {
        PdfLog log;
        {
            vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Warn);
            m_pdfResult = request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_PDF, m_pdf);
            log = readPdfLog(capture.sink().records());
        }
        m_dumpResult = request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_XML, m_dump);
        std::string fault;
        if (m_pdfResult == 0) {
            fault = named("PDF", pdfFault(m_pdf));
            if (fault.empty()) {
                fault = named("PDF", textFault(m_pdf, log));
            }
        }
        if (m_dumpResult == 0) {
            fault += named("dump", dumpFault(m_dump));
        }
        if (fault.empty() && m_pdfResult == 0 && m_dumpResult == 0) {
            fault = printoutFault(m_pdf, m_dump, log, m_marks, pageDescription);
        }
        return fault;
    }

    // The case's values and canary as the oracle sees them.
    const CaseMarks& marks() const { return m_marks; }

    // The results and buffers of the last fault() call.
    int pdfResult() const { return m_pdfResult; }
    int dumpResult() const { return m_dumpResult; }
    const std::string& lastPdf() const { return m_pdf; }
    const std::string& lastDump() const { return m_dump; }

private:
    static std::string named(const std::string& format, const std::string& fault) {
        return fault.empty() ? fault : format + " request answered 0 with " + fault + "\n";
    }

    CaseMarks m_marks;
    int m_pdfResult = 0;
    int m_dumpResult = 0;
    std::string m_pdf;
    std::string m_dump;
};

} // namespace requestfuzz
