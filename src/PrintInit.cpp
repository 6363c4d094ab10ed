/*
 * Brings the component up and down around the global objectFactory. Start-up creates the registry,
 * lets the engine, data and business logic parts register in it, starts the output channels and
 * only then builds the API. Shut-down stops the channels first and deletes the registry last. The
 * exported functions refuse to run inside a print request and turn exceptions into FATAL lines, so
 * none crosses the C boundary.
 */
#include "PrintInit.h"

#include "PrintAPI.h"
#include "PrintRequestScope.h"
#include "businesslogic/BusinessLogicRegistration.h"
#include "data/VemoDataInit.h"
#include "formatting/FormatEngineFactory.h"
#include "formatting/FormatEngineRegistration.h"
#include "output/dump/OutputChannelDumpInit.h"
#include "output/pdf/OutputChannelPDFInit.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"

#include <cstring>
#include <exception>

#ifndef VEMOPRINT_PRODUCT_VERSION_TEXT
#define VEMOPRINT_PRODUCT_VERSION_TEXT "0, 0, 0, 0"
#endif
#ifndef VEMOPRINT_FILE_VERSION_TEXT
#define VEMOPRINT_FILE_VERSION_TEXT "0, 0, 0, 0"
#endif

// sizeof counts the terminating NUL, so the default "0, 0, 0, 0" takes 11 bytes and the longest
// accepted text, 15 characters, exactly fills a caller's 16-byte buffer.
static_assert(sizeof(VEMOPRINT_PRODUCT_VERSION_TEXT) <= 16, "product version text longer than 15 characters");
static_assert(sizeof(VEMOPRINT_FILE_VERSION_TEXT) <= 16, "file version text longer than 15 characters");

namespace {

// The engine's own classes (conditions, finder, template tree, strategies,
// debug attendant).
void registerObjectAllocators() {
    VEMOPRINT_TRACE_ENTER("registerObjectAllocators");
    vemoprint_formatting_init(objectFactory);
    VEMOPRINT_TRACE_LEAVE("registerObjectAllocators");
}

// Clears the global before the delete, so code run by the factory's destructor sees null instead
// of a half-destroyed registry. With no factory this does nothing, which is why finalizing twice
// works.
void deleteObjectFactory() {
    ObjectFactory* factory = objectFactory;
    objectFactory = nullptr;
    delete factory;
}

// An exception from any step leaves the new factory in the global, and init_vemoprint's handlers
// pass on to failedStartUp to remove it.
IPrintAPI* startUp() {
    if (objectFactory != nullptr) {
        deleteObjectFactory();
    }
    // Must come before the registrations below, which are handed this pointer.
    objectFactory = new ObjectFactory("Allocator");

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung der ObjectFactory..."));
    registerObjectAllocators();

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung der VEmO-Schnittstellen... "));
    vemoprint_vemodata_init(objectFactory);

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung der Businesslogik..."));
    vemoprint_businesslogic_init(objectFactory);

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung des PDF-Ausgabekanals..."));
    vemoprint_init_output_channel_pdf_utils();
    vemo::print::output::pdf::output_channel_pdf_init();
    vemo::print::output::xml::output_channel_dump_init();

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung der Print API..."));
    // A named variable is needed because PrintAPI takes the pointer by non-const reference. If the
    // constructor throws, this local reference still releases the factory.
    BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory> engineFactory(
        new vemo::print::formatting::FormatEngineFactory());
    PrintAPI* api = new PrintAPI(engineFactory);

    VEMOPRINT_LOGTEXT_INFO(std::string("Initialisierung beendet!"));
    return api;
}

// Runs inside a catch handler, so a second exception from deleting the registry is swallowed here.
// Whichever step failed, objectFactory ends up null.
void failedStartUp(const char* reason) {
    VEMOPRINT_LOG_FATAL(4096, "Initialisierung von VEmOPrint fehlgeschlagen: %s", reason);
    try {
        deleteObjectFactory();
    } catch (...) {
        objectFactory = nullptr;
    }
}

// Within the PDF part the order mirrors start-up: the channel goes first, then the utilities that
// were initialised before it.
void finalizeChannels() {
    VEMOPRINT_LOGTEXT_INFO(std::string("Finalisierung des PDF-Ausgabekanals"));
    vemo::print::output::pdf::output_channel_pdf_finalize();
    vemoprint_finalize_output_channel_pdf_utils();
    VEMOPRINT_LOGTEXT_INFO(std::string("Finalisierung des XML-Ausgabekanals"));
    vemo::print::output::xml::output_channel_dump_finalize();
}

// Copies strlen + 1 bytes, so the NUL goes along; the length is bounded by the static_asserts
// above, not by a size from the caller.
char* copyVersion(char* buffer, const char* text) {
    if (buffer == nullptr) {
        return nullptr;
    }
    std::memcpy(buffer, text, std::strlen(text) + 1);
    return buffer;
}

} // namespace

extern "C" IPrintAPI* init_vemoprint() {
    VEMOPRINT_TRACE_ENTER("init_vemoprint");
    // Checked before anything is touched, since startUp deletes the current registry, which the
    // running request may still need.
    if (PrintRequestScope::isRunning()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(
            "init_vemoprint() waehrend eines Druckvorgangs aufgerufen - keine Initialisierung, keine Print API"));
        return nullptr;
    }
    IPrintAPI* api = nullptr;
    try {
        api = startUp();
    } catch (const std::exception& e) {
        failedStartUp(e.what());
        return nullptr;
    } catch (...) {
        failedStartUp("unbekannte Ausnahme");
        return nullptr;
    }
    VEMOPRINT_TRACE_LEAVE("init_vemoprint");
    return api;
}

extern "C" void finalize_vemoprint() {
    VEMOPRINT_TRACE_ENTER("finalize_vemoprint");
    if (PrintRequestScope::isRunning()) {
        VEMOPRINT_LOGTEXT_FATAL(
            std::string("finalize_vemoprint() waehrend eines Druckvorgangs aufgerufen - wird ignoriert"));
        return;
    }
    VEMOPRINT_LOGTEXT_INFO(std::string("Finalisiere VEmOPrint"));
    try {
        finalizeChannels();
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_FATAL(4096, "Finalisierung der Ausgabekanaele fehlgeschlagen: %s", e.what());
    } catch (...) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Finalisierung der Ausgabekanaele fehlgeschlagen"));
    }
    VEMOPRINT_LOGTEXT_INFO(std::string("Abbau der ObjectFactory"));
    // A separate try block, so the registry is deleted even when stopping the channels has thrown.
    try {
        deleteObjectFactory();
    } catch (const std::exception& e) {
        VEMOPRINT_LOG_FATAL(4096, "Abbau der ObjectFactory fehlgeschlagen: %s", e.what());
    } catch (...) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Abbau der ObjectFactory fehlgeschlagen"));
    }
    VEMOPRINT_LOGTEXT_INFO(std::string("Finalisierung von VEmOPrint beendet"));
    VEMOPRINT_TRACE_LEAVE("finalize_vemoprint");
}

extern "C" char* getVemoSharedLibProductversion(char* buffer) {
    return copyVersion(buffer, VEMOPRINT_PRODUCT_VERSION_TEXT);
}

extern "C" char* getVemoSharedLibFileversion(char* buffer) { return copyVersion(buffer, VEMOPRINT_FILE_VERSION_TEXT); }
