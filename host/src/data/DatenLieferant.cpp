/*
 * Stores the name, address and contact texts of a data supplier exactly as passed in, with no
 * checks or normalisation, empty texts included.
 */
#include "vemo/data/DatenLieferant.h"

namespace vemo {
namespace data {

DatenLieferant::DatenLieferant(const std::string& name, const std::string& strasseMitHausNr,
                               const std::string& plz, const std::string& ort, const std::string& email,
                               const std::string& telefon)
    : name_(name), strasseMitHausNr_(strasseMitHausNr), plz_(plz), ort_(ort), email_(email),
      telefon_(telefon) {}

} // namespace data
} // namespace vemo
