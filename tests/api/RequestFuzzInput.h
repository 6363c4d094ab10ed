// Runs arbitrary bytes as the page description of the example's income-tax
// case through createArtefact, once as PDF and once as XML dump; shared by the
// request fuzz target and its replay test.
//
// Contract: one RequestFuzzCase starts the component, turns the
// page-description cache off and reads the case; it is meant to be kept for
// many inputs and, when it ends, restores the cache setting and shuts the
// component down. Only one may live at a time. fault() answers the empty text
// when every request that answered 0 left the asked format in its buffer
// (PDF: "%PDF-" and at least one page; dump: well-formed to Xerces), else what
// was wrong.
#pragma once

#include "CaseFileReader.h"
#include "doubles/MemoryPageDescFactory.h"

#include "IPrintAPI.h"
#include "PrintInit.h"
#include "formatting/FormatEngineFactory.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>
#include <vemo/util/VemoTypedMap.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <string>

namespace requestfuzz {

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

// True when Xerces reads the bytes as well-formed XML (no DTD loaded, no validation).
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

class RequestFuzzCase {
public:
    explicit RequestFuzzCase(const std::string& caseFile)
        : m_cacheWasActive(PRINTXMLCACHE_ACTIVE), m_api(init_vemoprint()) {
        // Every input is a page description of its own: nothing to keep.
        PRINTXMLCACHE_ACTIVE = false;
        xercesc::XMLPlatformUtils::Initialize();
        m_read = m_api != nullptr && example::CaseFileReader().read(caseFile, m_steuerfall, m_parameters, m_error);
    }
    ~RequestFuzzCase() {
        xercesc::XMLPlatformUtils::Terminate();
        m_api.reset();
        finalize_vemoprint();
        PRINTXMLCACHE_ACTIVE = m_cacheWasActive;
    }
    RequestFuzzCase(const RequestFuzzCase&) = delete;
    RequestFuzzCase& operator=(const RequestFuzzCase&) = delete;

    // Empty when the component started and the case was read.
    std::string setupFault() const {
        return m_api == nullptr ? std::string("init_vemoprint failed") : m_read ? std::string() : m_error;
    }

    std::string fault(const std::string& pageDescription) {
        return request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_PDF, m_pdfResult) +
               request(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_XML, m_dumpResult);
    }

    // One PDF request: its result and the bytes it left in the buffer.
    int pdf(const std::string& pageDescription, std::string& bytes) {
        vemo::util::VEmOBuffer buffer;
        const int result = run(pageDescription, vemo::print::Artefact::AUSGABEFORMAT_PDF, buffer);
        bytes = buffer.toString();
        return result;
    }

    // The results of the last fault() call.
    int pdfResult() const { return m_pdfResult; }
    int dumpResult() const { return m_dumpResult; }

private:
    int run(const std::string& pageDescription, unsigned format, vemo::util::VEmOBuffer& buffer) {
        vemo::print::Artefact artefact(format, vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER,
                                       IPrintAPI::VEMOPRINT_MODE_LIVE, &buffer);
        artefact.getParameter() = m_parameters;
        BaseIntrusivePtr<PageDescFactory> source(new enginedoubles::MemoryPageDescFactory("2023_3", pageDescription));
        return m_api->createArtefact(m_steuerfall, artefact, source, nullptr);
    }

    std::string request(const std::string& pageDescription, unsigned format, int& result) {
        vemo::util::VEmOBuffer buffer;
        result = run(pageDescription, format, buffer);
        if (result != 0) {
            return std::string();
        }
        const std::string bytes = buffer.toString();
        if (format == vemo::print::Artefact::AUSGABEFORMAT_PDF) {
            if (bytes.compare(0, 5, "%PDF-") != 0) {
                return "PDF request answered 0 without a PDF: " + bytes.substr(0, 40);
            }
            return hasAPage(bytes) ? std::string() : std::string("PDF request answered 0 with a PDF without pages");
        }
        return wellFormed(bytes) ? std::string() : "dump request answered 0 without a well-formed dump: " + bytes.substr(0, 40);
    }

    bool m_cacheWasActive;
    std::unique_ptr<IPrintAPI> m_api;
    vemo::data::VEmOErklSteuerFall m_steuerfall;
    vemo::util::VemoTypedMap m_parameters;
    std::string m_error;
    bool m_read = false;
    int m_pdfResult = 0;
    int m_dumpResult = 0;
};

} // namespace requestfuzz
