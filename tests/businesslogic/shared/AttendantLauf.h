// Attendant calls over a run with a global and a local scope, fields of the
// String format held in BaseIntrusivePtr (an empty Kennzahl is left out of
// the item unless leereKennzahl is set).
#pragma once

#include "businesslogic/BusinessLogicTestSupport.h"

#include <vemo/vemobasis/FeldFormatString.h>

#include <string>

namespace kindtest {

inline BaseIntrusivePtr<DataField> stringFeld(const std::string& kennung, const std::string& wert,
                                              const std::string& kennzahl = "", const std::string& sachbereich = "",
                                              bool leereKennzahl = false) {
    bltest::FieldSpec spec;
    spec.kennung = kennung;
    spec.wert = wert;
    spec.kennzahl = kennzahl;
    spec.sachbereich = sachbereich;
    if (leereKennzahl) {
        spec.extra[bltest::P::PROPERTY_KENNZAHL] = ""; // present, but empty
    }
    spec.format.reset(new vemo::vemobasis::FeldFormatString(100, "", 'S'));
    return bltest::makeField(spec);
}

// withRoot false: no scope at all; otherwise the root context (global) and a
// local context on top of it.
class AttendantLauf : public bltest::CaseRun {
public:
    explicit AttendantLauf(bool withRoot = true) : bltest::CaseRun(nullptr, true, withRoot) {
        if (withRoot) {
            pushLocal();
        }
    }
    std::string lokal(const std::string& name) const {
        std::string value = "<unset>";
        BaseIntrusivePtr<FormatStateVariables> local = vars(FormatState::VARIABLE_SCOPE_LOCAL);
        if (local) {
            local->getStringVariable(name, value);
        }
        return value;
    }
    int globalInt(const std::string& name) const {
        int value = -1;
        BaseIntrusivePtr<FormatStateVariables> variables = global();
        if (variables) {
            variables->getIntVariable(name, value);
        }
        return value;
    }
};

} // namespace kindtest
