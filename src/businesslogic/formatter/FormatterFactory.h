// The formatter of a host field-format id, one shared instance per id.
//
// Contract: getInstance(id) returns the formatter cached for id, creating it
// on first use (1 Datum, 2 DatumBereich, 3 Zahl, 4 GeldMitCent,
// 5 GeldOhneCent, 6 Ja, 7 JaNein, 8 String, 9 Vordefiniert, 10 Enumeration).
// Any other id logs an ERROR line on every request and yields the String
// formatter of id 8. The cache keeps the only reference: callers use the
// pointer at once and never hold or free it. Formatters stay until the
// library is unloaded. No lock: one thread at a time.
#pragma once

#include "businesslogic/formatter/Formatter.h"
#include "util/BaseIntrusivePtr.h"
#include "util/Export.h"

#include <vemo/vemobasis/FeldFormat.h>

#include <map>

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class FormatterFactory {
public:
    typedef std::map<vemo::vemobasis::FeldFormat::FeldFormatID_t, BaseIntrusivePtr<Formatter>> formatter_map_t;

    static Formatter* getInstance(vemo::vemobasis::FeldFormat::FeldFormatID_t id);

    VEMOPRINT_API static formatter_map_t formatters;

private:
    FormatterFactory() = delete;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
