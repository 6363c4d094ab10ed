// Development source: loads the page description through the host's data
// service like PageDescFactoryVEmOData, and takes a configuration override
// from "printxml/<year>_<code>.KONFIGURATIONEN.xml" when that file exists.
//
// Contract: the case is not owned and must outlive the source. Failures are
// logged and reported by false; nothing is thrown.
#pragma once

#include "description/PageDescFactoryVEmOData.h"
#include "util/Export.h"

#include <string>

namespace vemo {
namespace print {
namespace description {

class VEMOPRINT_API PageDescFactoryVEmODataDEBUG : public PageDescFactoryVEmOData {
public:
    explicit PageDescFactoryVEmODataDEBUG(const vemo::data::VEmOSteuerFallBase* steuerFall);
    ~PageDescFactoryVEmODataDEBUG() override;

    bool loadCustomConfiguration(std::string& xml) override;

    // Replaces out by the file's bytes; false when missing or unreadable.
    bool readFile(const std::string path, std::string& out);

private:
    std::string customConfigurationSuffix;
    const vemo::data::VEmOSteuerFallBase* steuerFall;
};

} // namespace description
} // namespace print
} // namespace vemo
