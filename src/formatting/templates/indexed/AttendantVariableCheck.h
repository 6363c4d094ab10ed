// Whether a template rendered for a data item asks for a variable that only
// an attendant publishes (the field keys of the field attendants and the
// "feld." keys of PropertyPublisherAttendant; not "feld.kennung" nor
// "feld.kennzahlIgnoriert", which the page description gives) and finds none.
//
// Contract: one per renderer, for its one walk. A format asks for a name when
// an attribute of it or of an element below it is the name or holds
// "${name}"; a context asks for it when a string entry still holds "${name}"
// after substitution. Formats are read once and remembered by address, so
// the page description must outlive the check. Not copyable.
#pragma once

#include <map>
#include <string>
#include <vector>

class SimplyTypedMap;
class XDVorlage;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class AttendantVariableCheck {
public:
    AttendantVariableCheck() = default;
    AttendantVariableCheck(const AttendantVariableCheck&) = delete;
    AttendantVariableCheck& operator=(const AttendantVariableCheck&) = delete;

    // The names that only attendants publish.
    static const std::vector<std::string>& names();

    // True when format (may be null) or variables ask for such a name that
    // variables holds no entry of.
    bool findsNone(XDVorlage* format, SimplyTypedMap& variables);

private:
    // The names that format asks for, read at its first use.
    const std::vector<std::string>& askedBy(XDVorlage* format);

    std::map<const XDVorlage*, std::vector<std::string> > m_formats;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
