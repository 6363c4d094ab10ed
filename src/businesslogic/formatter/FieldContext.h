// What a formatter gets to know about the field it formats: the field and
// the case's assessment period as text.
//
// Contract: built on the caller's stack for one format call. The field is
// not owned; the caller keeps it alive for the call. vz is empty when the
// case is not reachable.
#pragma once

#include <string>

class DataField;

namespace vemo {
namespace print {
namespace businesslogic {
namespace formatter {

class FieldContext {
public:
    explicit FieldContext(DataField* feld = nullptr, const std::string& vz = std::string());
    virtual ~FieldContext();

    DataField* feld;
    std::string vz;
};

} // namespace formatter
} // namespace businesslogic
} // namespace print
} // namespace vemo
