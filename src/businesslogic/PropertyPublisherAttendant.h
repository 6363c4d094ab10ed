// Attendant that publishes every property of the current field's data item
// as a variable of the local scope, so that templates can print any of them.
//
// Contract:
// - The component parameter "exportModus" picks the names at every
//   beginIteration: "MAPPING" in any letter case maps the known properties to
//   the short "feld." keys (mode 2); anything else, or none, passes the names
//   through (mode 1, also before the first beginIteration). A parameter of
//   another type than text throws IllegalArgumentException.
// - beginField publishes text, int and unsigned values with their type; a
//   field format is skipped silently, other kinds with a WARN line; a
//   property without key (mapping mode) gets an ERROR line. Without a local
//   scope (FATAL line) or a data item behind the field (ERROR line) nothing
//   is published.
// - The mapping table is class-wide, rebuilt by every initMapping. One
//   thread at a time.
#pragma once

#include "formatting/attendant/IteratorAttendant.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vemo {
namespace print {
namespace businesslogic {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    enum export_modus_t : int32_t { EXPORT_MODUS_DURCHREICHEN = 1, EXPORT_MODUS_MAPPING = 2 };

    static inline const std::string MAPPING_PREFIX = "feld.";
    static inline const std::string PARAMETER_EXPORT_MODUS = "exportModus";
    static inline const std::string EXPORT_MODUS_NAME_DURCHREICHEN = "DURCHREICHEN";
    static inline const std::string EXPORT_MODUS_NAME_MAPPING = "MAPPING";

    PropertyPublisherAttendant();
    ~PropertyPublisherAttendant() override;

    void beginIteration(FormatState* state, group_instance_t* instance) override;
    void beginField(FormatState* state, field_instance_t* instance, DataField* field) override;

    // Empties the class-wide table and enters the known properties.
    virtual void initMapping();
    // The key of property in the current mode; false (key unchanged) when none.
    virtual bool getExportSchluessel(const std::string& property, std::string& key);
    // The "feld." keys that beginField can publish in mapping mode, in table order.
    static std::vector<std::string> getPublishableKeys();

    int32_t getExportModus() const { return m_exportModus; }
    void setExportModus(int32_t modus) { m_exportModus = modus; }
    // The class-wide table (property name -> key), for inspection.
    static const std::map<std::string, std::string>& getMapping() { return mapping(); }

private:
    static std::map<std::string, std::string>& mapping();

    int32_t m_exportModus;
};

class AllocatorPropertyPublisherAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new PropertyPublisherAttendant(); }
};

} // namespace businesslogic
} // namespace print
} // namespace vemo
