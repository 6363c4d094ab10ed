/*
 * Serves page description and override from files whose paths are set at construction. Both loads
 * go through readFile to PageDescFileReader, which does the real reading; this class chooses the
 * path and logs what is missing. Nothing is kept between calls, so a changed file is seen at the
 * next load.
 */
#include "description/PageDescFactoryDEBUG.h"

#include "description/PageDescFileReader.h"
#include "description/PageDescTraceScope.h"
#include "util/PrintLog.h"

#include <vemo/util/FileUtils.h>

PageDescFactoryDEBUG::PageDescFactoryDEBUG(const std::string& pageDescPathArg,
                                           const std::string& customConfigurationPathArg,
                                           const std::string& customConfigurationSuffixArg)
    : customConfigurationSuffix(customConfigurationSuffixArg), pageDescPath(pageDescPathArg),
      customConfigurationPath(customConfigurationPathArg) {}

PageDescFactoryDEBUG::~PageDescFactoryDEBUG() {}

bool PageDescFactoryDEBUG::loadPageDesc(std::string& xml) {
    PageDescTraceScope trace("PageDescFactoryDEBUG::loadPageDesc");
    VEMOPRINT_LOG_DEBUG(512, "Lade Seitenbeschreibung direkt: %s", pageDescPath.c_str());
    // Tested here although the reader tests it too, because the reader returns false for a missing
    // file without logging anything.
    if (vemo::util::fileExists(pageDescPath)) {
        return readFile(pageDescPath, xml);
    }
    VEMOPRINT_LOG_FATAL(256 + pageDescPath.length(), "XML Seitenbeschreibung existiert nicht: %s",
                        pageDescPath.c_str());
    return false;
}

bool PageDescFactoryDEBUG::loadCustomConfiguration(std::string& xml) {
    PageDescTraceScope trace("PageDescFactoryDEBUG::loadCustomConfiguration");
    // An empty path means that no override is wanted, hence a debug message and not an error.
    if (customConfigurationPath.empty()) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Pfad und Dateiname fuer austauschbare Seitenbeschreibungselemente nicht "
                                            "angegeben - Laden wird abgebrochen"));
        return false;
    }
    const std::string path = PageDescFileReader::overridePath(customConfigurationPath, customConfigurationSuffix);
    VEMOPRINT_LOG_DEBUG(2048, "Suche nach Konfigurationsueberschreibung in >%s<", path.c_str());
    // A missing override file gives false as well, so callers cannot tell it from an unset path.
    return readFile(path, xml);
}

std::string PageDescFactoryDEBUG::getPageDescName() {
    PageDescTraceScope trace("PageDescFactoryDEBUG::getPageDescName");
    // The path is returned as given, without checking that the file exists.
    return pageDescPath;
}

bool PageDescFactoryDEBUG::readFile(const std::string path, std::string& out) {
    PageDescTraceScope trace("PageDescFactoryDEBUG::readFile");
    return PageDescFileReader::read(path, out);
}
