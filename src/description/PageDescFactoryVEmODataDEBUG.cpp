/*
 * Adds a file-based configuration override to the source that works through the data service. Page
 * description and name still come from the base class; only loadCustomConfiguration differs,
 * building a file name from the case's year and Unterfallart code and reading that file through
 * PageDescFileReader.
 */
#include "description/PageDescFactoryVEmODataDEBUG.h"

#include "description/PageDescFileReader.h"
#include "description/PageDescTraceScope.h"
#include "util/PrintLog.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace description {

// The case pointer is kept a second time because the base class holds its own as a private member.
PageDescFactoryVEmODataDEBUG::PageDescFactoryVEmODataDEBUG(const vemo::data::VEmOSteuerFallBase* steuerFallArg)
    : PageDescFactoryVEmOData(steuerFallArg), customConfigurationSuffix(".KONFIGURATIONEN.xml"),
      steuerFall(steuerFallArg) {}

PageDescFactoryVEmODataDEBUG::~PageDescFactoryVEmODataDEBUG() {}

bool PageDescFactoryVEmODataDEBUG::loadCustomConfiguration(std::string& xml) {
    PageDescTraceScope trace("PageDescFactoryVEmODataDEBUG::loadCustomConfiguration");
    // These values stay in the file name when there is no case; the search then still runs, with
    // year 0.
    int year = 0;
    int code = vemo::data::Unterfallart::UNGESETZT;
    if (steuerFall != nullptr) {
        year = steuerFall->getVeranlagungszeitraum().getJahr();
        code = steuerFall->getUnterfallart().getCode();
    }
    // This name is only the pattern for the override path and is not opened itself. Year 2020 and
    // code 10 give "printxml/2020_10.xml", from which "printxml/2020_10.KONFIGURATIONEN.xml" is
    // derived.
    const std::string pageDescName =
        "printxml/" + vemo::util::int2String(year) + "_" + vemo::util::int2String(code) + ".xml";
    VEMOPRINT_LOG_INFO(512, "Seitenbeschreibung: %s", pageDescName.c_str());
    const std::string path = PageDescFileReader::overridePath(pageDescName, customConfigurationSuffix);
    VEMOPRINT_LOG_DEBUG(2048, "Suche nach Konfigurationsueberschreibung in >%s<", path.c_str());
    return readFile(path, xml);
}

bool PageDescFactoryVEmODataDEBUG::readFile(const std::string path, std::string& out) {
    PageDescTraceScope trace("PageDescFactoryVEmODataDEBUG::readFile");
    return PageDescFileReader::read(path, out);
}

} // namespace description
} // namespace print
} // namespace vemo
