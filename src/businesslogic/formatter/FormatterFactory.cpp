/*
 * Maps a field-format id to its formatter and keeps each one made in a static map. getInstance
 * looks in the map first, then checks the id range, and creates a formatter only for a valid id
 * not yet cached. Callers get a raw pointer that lives as long as the map entry.
 */
#include "businesslogic/formatter/FormatterFactory.h"

#include "businesslogic/formatter/DatumBereichFormatter.h"
#include "businesslogic/formatter/DatumFormatter.h"
#include "businesslogic/formatter/EnumerationFormatter.h"
#include "businesslogic/formatter/GeldMitCentFormatter.h"
#include "businesslogic/formatter/GeldOhneCentFormatter.h"
#include "businesslogic/formatter/JaFormatter.h"
#include "businesslogic/formatter/JaNeinFormatter.h"
#include "businesslogic/formatter/StringFormatter.h"
#include "businesslogic/formatter/VordefiniertFormatter.h"
#include "businesslogic/formatter/ZahlFormatter.h"
#include "util/PrintLog.h"

using vemo::vemobasis::FeldFormat;

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

FormatterFactory::formatter_map_t FormatterFactory::formatters;

namespace {

// Returns a new object that nobody owns yet; the caller must put it into a BaseIntrusivePtr at
// once. A new format id needs a case here and, if it lies outside the present range, a wider range
// check in getInstance.
Formatter* createFormatter(FeldFormat::FeldFormatID_t id) {
    switch (id) {
    case FeldFormat::ID_DATUM:
        return new DatumFormatter();
    case FeldFormat::ID_DATUM_BEREICH:
        return new DatumBereichFormatter();
    case FeldFormat::ID_ZAHL:
        return new ZahlFormatter();
    case FeldFormat::ID_GELD_MIT_CENT:
        return new GeldMitCentFormatter();
    case FeldFormat::ID_GELD_OHNE_CENT:
        return new GeldOhneCentFormatter();
    case FeldFormat::ID_JA:
        return new JaFormatter();
    case FeldFormat::ID_JA_NEIN:
        return new JaNeinFormatter();
    case FeldFormat::ID_STRING:
        return new StringFormatter();
    case FeldFormat::ID_VORDEFINIERT:
        return new VordefiniertFormatter();
    case FeldFormat::ID_ENUMERATION:
        return new EnumerationFormatter();
    default:
        return nullptr;
    }
}

} // namespace

Formatter* FormatterFactory::getInstance(FeldFormat::FeldFormatID_t id) {
    formatter_map_t::iterator found = formatters.find(id);
    if (found != formatters.end()) {
        return found->second.get();
    }
    if (id < FeldFormat::ID_DATUM || id > FeldFormat::ID_ENUMERATION) {
        VEMOPRINT_LOG_ERROR(1024, "Unbekanntes Feldformat: %d. Es wird das Feldformat 'String' verwendet.", id);
        // The recursion ends after one step, since ID_STRING lies within the range. Nothing is
        // stored under the unknown id, so the map does not grow with bad ids.
        return getInstance(FeldFormat::ID_STRING);
    }
    BaseIntrusivePtr<Formatter> created(createFormatter(id));
    // The map's reference keeps the formatter alive once created goes out of scope; without this
    // entry the returned pointer would dangle.
    formatters[id] = created;
    return created.get();
}

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
