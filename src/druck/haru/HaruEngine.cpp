/*
 * Turns a print file into one PDF in memory and passes its bytes to an output writer. ausgabe
 * creates the library document, lets renderHPDFDoc draw into it, saves it to the library's stream,
 * reads that back into one block and assigns the block to the writer. The registered error handler
 * throws, so a library error raised through it leaves as an exception before a status code can be
 * checked. Document and block therefore sit in owning handles from the moment they exist.
 */
#include "druck/haru/HaruEngine.h"

#include "druck/DruckFile.h"
#include "druck/haru/HaruDokument.h"
#include "druck/haru/HaruErrorHandler.h"
#include "druck/haru/HaruFile.h"
#include "druck/haru/HaruSeitenBudget.h"
#include "util/HaruException.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/OutOfMemoryException.h"
#include "util/OutputChannelException.h"
#include "util/PrintLog.h"

#include <vemo/exception/VemoException.h>

#include <cstdlib>
#include <memory>

namespace vemo {
namespace print {
namespace druck {
namespace haru {

namespace {

struct HpdfFreigabe {
    void operator()(HPDF_Doc dokument) const { HPDF_Free(dokument); }
};
// HPDF_Doc is itself a pointer type while unique_ptr wants the type pointed to, hence
// remove_pointer.
typedef std::unique_ptr<std::remove_pointer<HPDF_Doc>::type, HpdfFreigabe> hpdf_ptr;

struct SpeicherFreigabe {
    void operator()(unsigned char* block) const { std::free(block); }
};
// The block comes from calloc, so it has to go back through free; the default delete would not
// match.
typedef std::unique_ptr<unsigned char, SpeicherFreigabe> block_ptr;

const char* const AUSGABE_FEHLER = "Fehler bei Ausgabe von PDF in Puffer - Ergebnisdokument moeglicherweise korrupt";

// Logs how far the writer got before the caller throws. size() may throw as well on a broken
// target; the count then falls back to 0, so that the log line still appears and the caller's own
// exception is not replaced by this one.
void meldeAusgabeFehler(vemo::print::output::OutputWriter& writer, unsigned long groesse) {
    unsigned long geschrieben = 0;
    try {
        geschrieben = writer.size();
    } catch (...) {
        geschrieben = 0;
    }
    VEMOPRINT_LOG_ERROR(1024,
                        "PDF konnte nicht vollstaendig erstellt werden! - Das Ergebnisdokument ist moeglicherweise "
                        "inkonsistent. Bitte pruefen Sie, ob ggf. die Zieldatei von einem anderen Prozess blockiert "
                        "wird oder der Zieldatentraeger voll ist. Geschrieben: %d Bytes von %d.",
                        static_cast<int>(geschrieben), static_cast<int>(groesse));
}

} // namespace

HaruEngine::HaruEngine() {}

HaruEngine::~HaruEngine() {}

bool HaruEngine::ausgabe(DruckFile& file, BaseIntrusivePtr<vemo::print::output::OutputWriter> writer) {
    VEMOPRINT_TRACE_ENTER("HaruEngine::ausgabe");
    if (writer.isNull()) {
        throw IllegalArgumentException("Kein Ausgabeziel fuer das PDF angegeben", __FILE__, __LINE__);
    }
    hpdf_ptr dokument(HPDF_New(HaruError_handler, nullptr));
    if (!dokument) {
        const char* const grund = "PDF-Dokumentinstanz kann intern nicht angelegt werden";
        VEMOPRINT_LOGTEXT_FATAL(std::string(grund));
        throw HaruException(grund, __FILE__, __LINE__, 0, 0);
    }
    // renderHPDFDoc takes the handle by reference, so it gets a plain copy; ownership stays with
    // dokument.
    HPDF_Doc hpdf = dokument.get();
    renderHPDFDoc(hpdf, file);

    const HPDF_STATUS status = HPDF_SaveToStream(hpdf);
    if (status == HPDF_FAILD_TO_ALLOC_MEM) {
        const char* const grund = "Interner Fehler - Kann keinen Speicher fuer PDF-Generierung allokieren - Abbruch!";
        VEMOPRINT_LOGTEXT_FATAL(std::string(grund));
        throw OutOfMemoryException(grund, __FILE__, __LINE__);
    }
    if (status == HPDF_INVALID_DOCUMENT) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Interner Fehler - PDF-Handle ist fehlerhaft - Abbruch"));
        throw IllegalStateException("Interner Fehler - PDF-Handle ist fehlerhaft !", __FILE__, __LINE__);
    }

    // Puts the read position at the start of the saved stream, so that the read below begins with
    // the first byte of the PDF.
    HPDF_ResetStream(hpdf);
    const HPDF_UINT32 groesse = HPDF_GetStreamSize(hpdf);
    VEMOPRINT_LOG_DEBUG(128, "Erstelltes PDF belegt %u bytes", static_cast<unsigned int>(groesse));
    // At least one byte is requested, because calloc may answer null for size 0 and that would
    // pass for a lack of memory. The zeroed block also gives a short read a defined tail: with
    // 1000 bytes expected and 900 read, the last 100 are zeros.
    block_ptr block(static_cast<unsigned char*>(std::calloc(groesse > 0 ? groesse : 1, 1)));
    if (!block) {
        const char* const grund = "Interner Fehler - Kann keinen Speicher fuer PDF-Generierung allokieren - Abbruch!";
        VEMOPRINT_LOGTEXT_FATAL(std::string(grund));
        throw OutOfMemoryException(grund, __FILE__, __LINE__);
    }
    // Goes in as the room in the block and comes back as the number of bytes read. Starting at
    // groesse makes an empty stream, which is not read at all, compare as complete below.
    HPDF_UINT32 gelesen = groesse;
    if (groesse > 0) {
        HPDF_ReadFromStream(hpdf, block.get(), &gelesen);
    }
    bool ergebnis = true;
    if (gelesen != groesse) {
        VEMOPRINT_LOG_ERROR(512,
                            "PDF belegt %u Bytes, es konnten jedoch nur %u Bytes intern ausgelesen werden! - "
                            "Ergebnisdokument moeglicherweise korrupt",
                            static_cast<unsigned int>(groesse), static_cast<unsigned int>(gelesen));
        ergebnis = false;
    }

    int antwort;
    try {
        // The full size is passed even after a short read. Until this call has succeeded the block
        // stays with its handle, so the throws below free it.
        antwort = writer->assign(block.get(), groesse);
    } catch (const vemo::exception::VemoException& e) {
        meldeAusgabeFehler(*writer, groesse);
        throw OutputChannelException(AUSGABE_FEHLER, __FILE__, __LINE__, e, 6);
    }
    if (antwort < 0) {
        // The target refused the block and left it to us.
        meldeAusgabeFehler(*writer, groesse);
        throw OutputChannelException(AUSGABE_FEHLER, __FILE__, __LINE__, 6);
    }
    // Released only after success: any earlier and a refused or throwing assign would leak the
    // block, while without it the handle would free memory that the target now owns.
    block.release();
    dokument.reset();
    VEMOPRINT_TRACE_LEAVE("HaruEngine::ausgabe");
    return ergebnis;
}

void HaruEngine::renderHPDFDoc(HPDF_Doc& dokument, DruckFile& file) {
    VEMOPRINT_TRACE_ENTER("HaruEngine::renderHPDFDoc");
    // Set up once for all documents of the file; it has to outlive the loop below, since each
    // HaruDokument holds a reference to it.
    HaruFile fonts(dokument, file);
    const DruckFile::dokumente_t& dokumente = file.getDokumente();
    const bool mehrereDokumente = dokumente.size() > 1;
    bool mitLesezeichen = mehrereDokumente;
    for (const ZeigerHandler<DruckDokument>& d : dokumente) {
        if (!d.isNull() && !d->getLesezeichen().empty()) {
            mitLesezeichen = true;
        }
    }
    // A single document without bookmarks leaves the page mode alone, so the viewer is not asked
    // to open an outline panel with nothing in it.
    if (mitLesezeichen) {
        HPDF_SetPageMode(dokument, HPDF_PAGE_MODE_USE_OUTLINE);
    }
    // Declared outside the loop so that the pages add up over the documents: after a first
    // document of 3 pages the second starts with 3 already taken.
    HaruSeitenBudget budget;
    for (const ZeigerHandler<DruckDokument>& d : dokumente) {
        if (d.isNull()) {
            continue;
        }
        HaruDokument haruDokument(fonts, *d, mehrereDokumente, &budget);
        haruDokument.ausgabe();
    }
    // Reached with no page taken when, for example, the list is empty or holds only null entries.
    // Throwing here ends ausgabe before it saves, so the writer is never touched.
    if (budget.getBelegt() == 0) {
        const char* const grund = "Das PDF enthaelt keine Seite - Abbruch";
        VEMOPRINT_LOGTEXT_FATAL(std::string(grund));
        throw OutputChannelException(grund, __FILE__, __LINE__, OutputChannelException::OHNE_SEITEN);
    }
    VEMOPRINT_TRACE_LEAVE("HaruEngine::renderHPDFDoc");
}

} // namespace haru
} // namespace druck
} // namespace print
} // namespace vemo
