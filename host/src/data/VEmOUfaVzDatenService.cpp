/*
 * Provides reference data for one combination of Unterfallart and period: a page description read
 * from an XML file, and Kennzahl and tax office data looked up in a process-wide registry. The
 * register functions fill that registry, and services query it on each call, so later
 * registrations are visible to existing services. The directory, by contrast, is copied into a
 * service when it is created.
 */
#include "vemo/data/VEmOUfaVzDatenService.h"

#include "vemo/util/FileUtils.h"
#include "vemo/util/StringUtils.h"

#include <cstdlib>
#include <map>
#include <tuple>

namespace vemo {
namespace data {

namespace {

typedef std::tuple<int, int, std::string> MetaKey; // code, year, Feldkennung

struct Registry {
    bool directorySet = false;
    std::string directory;
    std::map<MetaKey, KennzahlMetaInformation> meta;
    std::map<unsigned, Finanzamt> finanzaemter;
};

// Built on first use, so registration also works while other static objects are still being
// initialised.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

VEmOUfaVzDatenService::VEmOUfaVzDatenService(const Unterfallart& unterfallart,
                                             const Veranlagungszeitraum& zeitraum,
                                             const std::string& directory)
    : unterfallart_(unterfallart), zeitraum_(zeitraum), directory_(directory) {}

VEmOUfaVzDatenService::~VEmOUfaVzDatenService() = default;

// Year 2020 and code 10 give "2020_10"; with directory "/data", getDateiPfad appends this and
// ".xml" to "/data/".
std::string VEmOUfaVzDatenService::getName() const {
    return util::int2String(zeitraum_.getJahr()) + "_" + util::int2String(unterfallart_.getCode());
}

std::string VEmOUfaVzDatenService::getDateiPfad() const {
    if (directory_.empty())
        return std::string();
    std::string dir = util::transformPath(directory_);
    if (dir.back() != '/')
        dir += '/';
    return dir + getName() + ".xml";
}

bool VEmOUfaVzDatenService::getSeitenbeschreibung(std::string& out) const {
    std::string path = getDateiPfad();
    if (path.empty())
        return false;
    char* buffer = nullptr;
    unsigned long size = util::readBinaryFromFile(path, &buffer);
    // The largest unsigned long signals a failed read and must be ruled out before it is used as a
    // length; out is then left unchanged.
    if (size == static_cast<unsigned long>(-1))
        return false;
    out.assign(buffer, size);
    std::free(buffer);
    return true;
}

bool VEmOUfaVzDatenService::getKennzahlMetaInformation(const FeldSchluessel& key,
                                                       KennzahlMetaInformation& out) const {
    const Registry& r = registry();
    // The key uses the code, not the Unterfallart's text, so entries registered under another text
    // but the same code are found.
    auto it = r.meta.find(MetaKey(unterfallart_.getCode(), zeitraum_.getJahr(), key.getFeldkennung()));
    if (it == r.meta.end())
        return false;
    out = it->second;
    return true;
}

bool VEmOUfaVzDatenService::getFinanzamt(unsigned nummer, Finanzamt& out) const {
    const Registry& r = registry();
    auto it = r.finanzaemter.find(nummer);
    if (it == r.finanzaemter.end())
        return false;
    out = it->second;
    return true;
}

// The caller owns the returned service. A null result means that the Unterfallart or the period is
// not set.
VEmOUfaVzDatenService* getUfaVzDatenService(const Unterfallart& unterfallart,
                                            const Veranlagungszeitraum& zeitraum) {
    if (!unterfallart.isGesetzt() || !zeitraum.isGesetzt())
        return nullptr;
    return new VEmOUfaVzDatenService(unterfallart, zeitraum, getUfaVzDatenServiceDirectory());
}

void setUfaVzDatenServiceDirectory(const std::string& path) {
    registry().directory = path;
    // An empty path withdraws the setting, so that VEMO_PRINTXML_DIR applies again.
    registry().directorySet = !path.empty();
}

std::string getUfaVzDatenServiceDirectory() {
    if (registry().directorySet)
        return registry().directory;
    const char* env = std::getenv("VEMO_PRINTXML_DIR");
    return env != nullptr ? std::string(env) : std::string();
}

void registerKennzahlMetaInformation(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                                     const std::string& feldkennung, const KennzahlMetaInformation& meta) {
    // Registering the same code, year and Feldkennung again replaces the earlier entry.
    registry().meta[MetaKey(unterfallart.getCode(), zeitraum.getJahr(), feldkennung)] = meta;
}

void registerFinanzamt(const Finanzamt& finanzamt) {
    registry().finanzaemter[finanzamt.getNummer()] = finanzamt;
}

// The configured directory is kept; only the registered data goes.
void clearUfaVzDatenServiceRegistry() {
    registry().meta.clear();
    registry().finanzaemter.clear();
}

} // namespace data
} // namespace vemo
