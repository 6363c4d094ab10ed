// Data supplier of a case (value type): six texts, already composed.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API DatenLieferant {
public:
    DatenLieferant() = default;
    DatenLieferant(const std::string& name, const std::string& strasseMitHausNr, const std::string& plz,
                   const std::string& ort, const std::string& email, const std::string& telefon);

    const std::string& getName() const { return name_; }
    const std::string& getStrasseMitHausNr() const { return strasseMitHausNr_; }
    const std::string& getPlz() const { return plz_; }
    const std::string& getOrt() const { return ort_; }
    const std::string& getEmail() const { return email_; }
    const std::string& getTelefon() const { return telefon_; }

private:
    std::string name_;
    std::string strasseMitHausNr_;
    std::string plz_;
    std::string ort_;
    std::string email_;
    std::string telefon_;
};

} // namespace data
} // namespace vemo
