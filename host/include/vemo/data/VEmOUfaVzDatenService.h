// Data service of one Unterfallart and Veranlagungszeitraum (stand-in):
// page description, field metadata and tax offices.
//
// Contract: getUfaVzDatenService returns a new service that the caller
// deletes, or nullptr when the combination is invalid (Unterfallart without
// code, or period without year). The service reports the two values it was
// made for.
//
// Page descriptions are files in one folder: the folder named by
// setUfaVzDatenServiceDirectory, or else by the environment variable
// VEMO_PRINTXML_DIR; the folder is taken when the service is made. The file
// of a combination is "<folder>/<year>_<code>.xml" (e.g. 2017_3.xml for
// year 2017, code 3), and the service's name is its base name ("2017_3").
// getSeitenbeschreibung reads the file's bytes unchanged; false (out
// untouched) without folder or when the file cannot be read.
//
// Field metadata and tax offices come from a process-wide registry that the
// host or a test fills. Metadata are registered per code, year and
// Feldkennung: a lookup by field key uses its Feldkennung only (form copy,
// Mzi and sub-area do not matter). Tax offices are registered by number and
// known to every service. The registry is not thread-safe.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/data/FeldSchluessel.h"
#include "vemo/data/Finanzamt.h"
#include "vemo/data/KennzahlMetaInformation.h"
#include "vemo/data/Unterfallart.h"
#include "vemo/data/Veranlagungszeitraum.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API VEmOUfaVzDatenService {
public:
    VEmOUfaVzDatenService(const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum,
                          const std::string& directory);
    virtual ~VEmOUfaVzDatenService();
    VEmOUfaVzDatenService(const VEmOUfaVzDatenService&) = delete;
    VEmOUfaVzDatenService& operator=(const VEmOUfaVzDatenService&) = delete;

    const Unterfallart& getUnterfallart() const { return unterfallart_; }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }

    // "<year>_<code>".
    virtual std::string getName() const;
    // The page description's path ("" without folder).
    std::string getDateiPfad() const;
    virtual bool getSeitenbeschreibung(std::string& out) const;
    // True and out filled when metadata are registered for the field.
    virtual bool getKennzahlMetaInformation(const FeldSchluessel& key, KennzahlMetaInformation& out) const;
    // True and out filled when the tax office is registered.
    virtual bool getFinanzamt(unsigned nummer, Finanzamt& out) const;

private:
    Unterfallart unterfallart_;
    Veranlagungszeitraum zeitraum_;
    std::string directory_;
};

VEMOHOST_API VEmOUfaVzDatenService* getUfaVzDatenService(const Unterfallart& unterfallart,
                                                         const Veranlagungszeitraum& zeitraum);

// The folder of page descriptions; "" falls back to VEMO_PRINTXML_DIR.
VEMOHOST_API void setUfaVzDatenServiceDirectory(const std::string& path);
// The folder that a new service would use ("" when none is named).
VEMOHOST_API std::string getUfaVzDatenServiceDirectory();

// Registry. A later registration of the same key replaces the earlier one.
VEMOHOST_API void registerKennzahlMetaInformation(const Unterfallart& unterfallart,
                                                  const Veranlagungszeitraum& zeitraum,
                                                  const std::string& feldkennung,
                                                  const KennzahlMetaInformation& meta);
VEMOHOST_API void registerFinanzamt(const Finanzamt& finanzamt);
// Forgets all metadata and tax offices.
VEMOHOST_API void clearUfaVzDatenServiceRegistry();

} // namespace data
} // namespace vemo
