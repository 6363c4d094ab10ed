// Development source: reads the page description from a file, and the
// configuration override from "<directory>/<base name><suffix>" of a second
// path (suffix ".KONFIGURATIONEN.xml" by default; an empty path means no
// override). The source's name is the page-description path.
//
// Contract: failures are logged and reported by false; nothing is thrown.
#pragma once

#include "description/PageDescFactory.h"
#include "util/Export.h"

#include <string>

class VEMOPRINT_API PageDescFactoryDEBUG : public PageDescFactory {
public:
    explicit PageDescFactoryDEBUG(const std::string& pageDescPath, const std::string& customConfigurationPath = "",
                                  const std::string& customConfigurationSuffix = ".KONFIGURATIONEN.xml");
    ~PageDescFactoryDEBUG() override;

    bool loadPageDesc(std::string& xml) override;
    bool loadCustomConfiguration(std::string& xml) override;
    std::string getPageDescName() override;

    // Replaces out by the file's bytes; false when missing or unreadable.
    bool readFile(const std::string path, std::string& out);

private:
    std::string customConfigurationSuffix;
    std::string pageDescPath;
    std::string customConfigurationPath;
};
