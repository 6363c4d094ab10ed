// Metadata of a field (value type): Kennzahl, Sachbereich, Sonderdruck
// marker, field format (shared, may be null) and whether the field belongs
// to the first page.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/vemobasis/FeldFormat.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API KennzahlMetaInformation {
public:
    KennzahlMetaInformation();
    KennzahlMetaInformation(const std::string& kennzahl, const std::string& sachbereich,
                            const std::string& sonderdruck, vemobasis::FeldFormatPtr feldFormat,
                            bool ersteSeiteFeld);

    const std::string& getKennzahl() const { return kennzahl_; }
    const std::string& getSachbereich() const { return sachbereich_; }
    const std::string& getSonderdruck() const { return sonderdruck_; }
    const vemobasis::FeldFormatPtr& getFeldFormat() const { return feldFormat_; }
    bool isErsteSeiteFeld() const { return ersteSeiteFeld_; }

    void setKennzahl(const std::string& value) { kennzahl_ = value; }
    void setSachbereich(const std::string& value) { sachbereich_ = value; }
    void setSonderdruck(const std::string& value) { sonderdruck_ = value; }
    void setFeldFormat(const vemobasis::FeldFormatPtr& value) { feldFormat_ = value; }
    void setErsteSeiteFeld(bool value) { ersteSeiteFeld_ = value; }

private:
    std::string kennzahl_;
    std::string sachbereich_;
    std::string sonderdruck_;
    vemobasis::FeldFormatPtr feldFormat_;
    bool ersteSeiteFeld_;
};

} // namespace data
} // namespace vemo
