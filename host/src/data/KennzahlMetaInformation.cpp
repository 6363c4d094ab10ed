/*
 * Bundles the descriptive data of one Kennzahl: its identifying texts, its field format and
 * whether it belongs to the first page; a default-built object says it does not.
 */
#include "vemo/data/KennzahlMetaInformation.h"

namespace vemo {
namespace data {

KennzahlMetaInformation::KennzahlMetaInformation() : ersteSeiteFeld_(false) {}

KennzahlMetaInformation::KennzahlMetaInformation(const std::string& kennzahl, const std::string& sachbereich,
                                                 const std::string& sonderdruck,
                                                 vemobasis::FeldFormatPtr feldFormat, bool ersteSeiteFeld)
    : kennzahl_(kennzahl), sachbereich_(sachbereich), sonderdruck_(sonderdruck),
      feldFormat_(std::move(feldFormat)), ersteSeiteFeld_(ersteSeiteFeld) {}

} // namespace data
} // namespace vemo
