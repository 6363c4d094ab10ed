// Test helper: one started component and one read case, for requests with
// page descriptions given as text.
//
// Contract: a PrintSession starts the component, turns the page-description
// cache off and reads the case file; when it ends it restores the cache
// setting and shuts the component down. Only one may live at a time.
// pdf() and dump() answer the result code and leave the bytes of the buffer.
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

#include <memory>
#include <string>

namespace printsession {

class PrintSession {
public:
    explicit PrintSession(const std::string& caseFile)
        : m_cacheWasActive(PRINTXMLCACHE_ACTIVE), m_api(init_vemoprint()) {
        // Every page description is one of its own: nothing to keep.
        PRINTXMLCACHE_ACTIVE = false;
        m_read = m_api != nullptr && example::CaseFileReader().read(caseFile, m_steuerfall, m_parameters, m_error);
    }
    virtual ~PrintSession() {
        m_api.reset();
        finalize_vemoprint();
        PRINTXMLCACHE_ACTIVE = m_cacheWasActive;
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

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

protected:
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

private:
    bool m_cacheWasActive;
    std::unique_ptr<IPrintAPI> m_api;
    vemo::data::VEmOErklSteuerFall m_steuerfall;
    vemo::util::VemoTypedMap m_parameters;
    std::string m_error;
    bool m_read = false;
};

} // namespace printsession
