// Page-description source over the host's data service: the page description
// of the tax case's Unterfallart and Veranlagungszeitraum.
//
// Contract: the case is not owned and must outlive the source. Each call
// asks the host for a new data service and deletes it before returning.
// loadCustomConfiguration is always false (no override). Failures are logged
// and reported by false (getPageDescName falls back to
// "<VZ>_<UFA>_Unbekannt"); nothing is thrown.
#pragma once

#include "description/PageDescFactory.h"
#include "util/Export.h"

#include <string>

namespace vemo {
namespace data {
class VEmOSteuerFallBase;
}
} // namespace vemo

class VEMOPRINT_API PageDescFactoryVEmOData : public PageDescFactory {
public:
    explicit PageDescFactoryVEmOData(const vemo::data::VEmOSteuerFallBase* steuerFall);
    ~PageDescFactoryVEmOData() override;

    bool loadPageDesc(std::string& xml) override;
    bool loadCustomConfiguration(std::string& xml) override;
    std::string getPageDescName() override;

private:
    const vemo::data::VEmOSteuerFallBase* steuerFall;
};
