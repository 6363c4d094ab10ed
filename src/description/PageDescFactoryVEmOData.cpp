/*
 * Fetches the page description for a tax case from the host's data service. Each call reads
 * Unterfallart and period from the case, asks the host for a matching service and releases it on
 * return, so no service is shared between calls. A missing case and a combination for which the
 * host delivers no service end the same way: loadPageDesc fails, and getPageDescName falls back to
 * a name made from the key.
 */
#include "description/PageDescFactoryVEmOData.h"

#include "description/PageDescTraceScope.h"
#include "util/PrintLog.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/data/Veranlagungszeitraum.h>

#include <memory>

using vemo::data::Unterfallart;
using vemo::data::VEmOUfaVzDatenService;
using vemo::data::Veranlagungszeitraum;

namespace {

// Keeps both values together so that the service request and the error messages use the same
// reading of the case.
struct CaseKey {
    Unterfallart unterfallart;
    Veranlagungszeitraum zeitraum;
};

// The case's Unterfallart and period; unset values without a case.
CaseKey caseKeyOf(const vemo::data::VEmOSteuerFallBase* steuerFall) {
    CaseKey key;
    if (steuerFall != nullptr) {
        key.unterfallart = steuerFall->getUnterfallart();
        key.zeitraum = steuerFall->getVeranlagungszeitraum();
    }
    return key;
}

// Returns an owning pointer, which deletes the service on every way out of the caller. It is empty
// without a case, and the host is then not asked at all.
std::unique_ptr<VEmOUfaVzDatenService> serviceFor(const vemo::data::VEmOSteuerFallBase* steuerFall,
                                                  const CaseKey& key) {
    if (steuerFall == nullptr) {
        return std::unique_ptr<VEmOUfaVzDatenService>();
    }
    return std::unique_ptr<VEmOUfaVzDatenService>(vemo::data::getUfaVzDatenService(key.unterfallart, key.zeitraum));
}

} // namespace

PageDescFactoryVEmOData::PageDescFactoryVEmOData(const vemo::data::VEmOSteuerFallBase* steuerFallArg)
    : steuerFall(steuerFallArg) {}

PageDescFactoryVEmOData::~PageDescFactoryVEmOData() {}

bool PageDescFactoryVEmOData::loadPageDesc(std::string& xml) {
    PageDescTraceScope trace("PageDescFactoryVEmOData::loadPageDesc");
    const CaseKey key = caseKeyOf(steuerFall);
    std::unique_ptr<VEmOUfaVzDatenService> service = serviceFor(steuerFall, key);
    if (!service) {
        VEMOPRINT_LOG_ERROR(512,
                            "Die Kombination von Unterfallart >%s< und Veranlagungszeitraum >%s< ist fehlerhaft - "
                            "Ausdruck wird abgebrochen",
                            key.unterfallart.getText().c_str(), key.zeitraum.getText().c_str());
        return false;
    }
    // From here on the messages name the values the service reports for itself, not those read
    // from the case.
    const std::string ufa = service->getUnterfallart().getText();
    const std::string vz = service->getVeranlagungszeitraum().getText();
    VEMOPRINT_LOG_INFO(512, "Lade Seitenbeschreibung fuer UFA >%s< und VZ >%s< ueber VEmOUfaVzDatenService...",
                       ufa.c_str(), vz.c_str());
    const bool result = service->getSeitenbeschreibung(xml);
    if (!result) {
        VEMOPRINT_LOG_ERROR(
            512, "Konnte Seitenbeschreibung fuer UFA >%s< und VZ >%s< nicht ueber VEmOUfaVzDatenService laden!",
            ufa.c_str(), vz.c_str());
    }
    return result;
}

// Leaves the text untouched. Derived sources can override this to supply a document, as
// PageDescFactoryVEmODataDEBUG does.
bool PageDescFactoryVEmOData::loadCustomConfiguration(std::string&) {
    PageDescTraceScope trace("PageDescFactoryVEmOData::loadCustomConfiguration");
    return false;
}

std::string PageDescFactoryVEmOData::getPageDescName() {
    PageDescTraceScope trace("PageDescFactoryVEmOData::getPageDescName");
    const CaseKey key = caseKeyOf(steuerFall);
    std::unique_ptr<VEmOUfaVzDatenService> service = serviceFor(steuerFall, key);
    if (service) {
        return service->getName();
    }
    VEMOPRINT_LOG_ERROR(512, "Die Kombination von Unterfallart >%s< und Veranlagungszeitraum >%s< ist fehlerhaft - ",
                        key.unterfallart.getText().c_str(), key.zeitraum.getText().c_str());
    // Keeps the name non-empty and distinct per combination even without a service: texts "2020"
    // and "10" give "2020_10_Unbekannt".
    return key.zeitraum.getText() + "_" + key.unterfallart.getText() + "_Unbekannt";
}
