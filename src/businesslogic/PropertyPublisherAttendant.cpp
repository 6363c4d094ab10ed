/*
 * Copies the properties of a field's data item into the local variable scope. beginIteration
 * settles the naming mode and, for mapping, rebuilds the shared table; beginField then walks the
 * properties, asks getExportSchluessel for each key and stores the value by its type. The mode
 * belongs to the instance but the table to the class, so choosing mapping through setExportModus
 * before any initMapping has run finds an empty table and gives no property a key.
 */
#include "businesslogic/PropertyPublisherAttendant.h"

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "data/AbstractDataItem.h"
#include "data/DataItemDataField.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/util/StringUtils.h>
#include <vemo/util/VemoTypedMap.h>

namespace vemo {
namespace print {
namespace businesslogic {

namespace {
const char* const KEIN_DATA_ITEM = "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit "
                                   "dem neuen Data API benutzt werden!";

// The mapping mode's table: property, short name behind "feld.", and whether
// beginField can publish it (a field format and the first-page flag never are).
struct Abbildung {
    // Holds the address of the name, not a copy; the text is read only when initMapping runs, so
    // this table does not depend on those strings being constructed before it.
    const std::string* property;
    const char* kurzname;
    // Filters getPublishableKeys only. initMapping enters the rows marked false as well.
    bool veroeffentlicht;
};
// The last two rows still give their property a key, so that the lookup in mapping mode succeeds
// and beginField decides by the value's type instead of logging a missing key.
const Abbildung ABBILDUNG[] = {
    {&DataItemSetVEmOData::PROPERTY_FELDKENNUNG, "kennung", true},
    {&DataItemSetVEmOData::PROPERTY_KENNZAHL, "kennzahl", true},
    {&DataItemSetVEmOData::PROPERTY_KENNZAHL_IGNORIERT, "kennzahlIgnoriert", true},
    {&DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK, "lfdnrvordruck", true},
    {&DataItemSetVEmOData::PROPERTY_MZI, "mzi", true},
    {&DataItemSetVEmOData::PROPERTY_SACHBEREICH, "sachbereich", true},
    {&DataItemSetVEmOData::PROPERTY_SONDERDRUCK, "sonderdruck", true},
    {&DataItemSetVEmOData::PROPERTY_UNTERSACHBEREICH, "untersachbereich", true},
    {&DataItemSetVEmOData::PROPERTY_WERT, "wert", true},
    {&DataItemSetVEmOData::PROPERTY_FELDFORMAT, "feldformat.wird.nicht.exportiert", false},
    {&DataItemSetVEmOData::PROPERTY_ERSTE_SEITE_FELD, "ersteSeiteFeld.wird.nicht.exportiert", false},
};
}

PropertyPublisherAttendant::PropertyPublisherAttendant() : m_exportModus(EXPORT_MODUS_DURCHREICHEN) {}

PropertyPublisherAttendant::~PropertyPublisherAttendant() {}

// The table is created on the first call and returned by reference, so a change made through one
// instance is seen by all of them.
std::map<std::string, std::string>& PropertyPublisherAttendant::mapping() {
    static std::map<std::string, std::string> table;
    return table;
}

void PropertyPublisherAttendant::beginIteration(FormatState*, group_instance_t*) {
    VEMOPRINT_TRACE_ENTER("PropertyPublisherAttendant::beginIteration");
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    std::string modus;
    // The parameter is compared in upper case, so "Mapping" selects mode 2; a missing map or
    // parameter ends the test early and falls to the other branch.
    if (!parameters.isNull() && parameters->getStringVariable(PARAMETER_EXPORT_MODUS, modus) &&
        vemo::util::toupper(modus) == EXPORT_MODUS_NAME_MAPPING) {
        m_exportModus = EXPORT_MODUS_MAPPING;
        initMapping();
    } else {
        // Set explicitly so that an instance used again does not keep the mapping mode of an
        // earlier iteration.
        m_exportModus = EXPORT_MODUS_DURCHREICHEN;
    }
    VEMOPRINT_TRACE_LEAVE("PropertyPublisherAttendant::beginIteration");
}

void PropertyPublisherAttendant::initMapping() {
    VEMOPRINT_TRACE_ENTER("PropertyPublisherAttendant::initMapping");
    std::map<std::string, std::string>& table = mapping();
    table.clear();
    for (const Abbildung& eintrag : ABBILDUNG) {
        // The row with "wert" yields the key "feld.wert"; should two rows name the same property,
        // the later one wins.
        table[*eintrag.property] = MAPPING_PREFIX + eintrag.kurzname;
    }
    VEMOPRINT_TRACE_LEAVE("PropertyPublisherAttendant::initMapping");
}

// Reads the fixed rows rather than the shared table, so it needs neither an instance nor an
// earlier initMapping. It yields nine keys, from "feld.kennung" to "feld.wert".
std::vector<std::string> PropertyPublisherAttendant::getPublishableKeys() {
    std::vector<std::string> keys;
    for (const Abbildung& eintrag : ABBILDUNG) {
        if (eintrag.veroeffentlicht) {
            keys.push_back(MAPPING_PREFIX + eintrag.kurzname);
        }
    }
    return keys;
}

bool PropertyPublisherAttendant::getExportSchluessel(const std::string& property, std::string& key) {
    VEMOPRINT_TRACE_ENTER("PropertyPublisherAttendant::getExportSchluessel");
    bool found = false;
    if (m_exportModus == EXPORT_MODUS_DURCHREICHEN) {
        key = property;
        found = true;
    } else if (m_exportModus == EXPORT_MODUS_MAPPING) {
        const std::map<std::string, std::string>& table = mapping();
        std::map<std::string, std::string>::const_iterator it = table.find(property);
        // An empty key counts as no key, so no variable with an empty name is written.
        if (it != table.end() && !it->second.empty()) {
            key = it->second;
            found = true;
        }
    } else {
        // Reached when setExportModus was given a value other than 1 or 2, since it stores any
        // number unchecked. beginField then logs its own error for each property as well.
        VEMOPRINT_LOG_FATAL(256, "Unbekannter Exportmodus: %d", m_exportModus);
        return false;
    }
    VEMOPRINT_TRACE_LEAVE("PropertyPublisherAttendant::getExportSchluessel");
    return found;
}

void PropertyPublisherAttendant::beginField(FormatState* state, field_instance_t*, DataField* field) {
    VEMOPRINT_TRACE_ENTER("PropertyPublisherAttendant::beginField");
    BaseIntrusivePtr<FormatStateVariables> locals;
    if (state == nullptr || !state->getVariables(locals, FormatState::VARIABLE_SCOPE_LOCAL) || locals.isNull()) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
        return;
    }
    // The cast also gives null for a null field, so that case needs no test of its own.
    DataItemDataField* itemField = dynamic_cast<DataItemDataField*>(field);
    if (itemField == nullptr) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(KEIN_DATA_ITEM));
        return;
    }
    BaseIntrusivePtr<AbstractDataItem> item = itemField->getDataItem();
    if (item.isNull()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string(KEIN_DATA_ITEM));
        return;
    }

    AbstractDataItem::PropertyInfoIterator* rawIterator = nullptr;
    item->getPropertyInfoIterator(&rawIterator);
    // The intrusive pointer holds the raw iterator from here on, so it is released on every way
    // out of the method, exceptions included.
    BaseIntrusivePtr<AbstractDataItem::PropertyInfoIterator> iterator(rawIterator);
    // The view has setters for text only; int and unsigned values go straight into the context's
    // typed map to keep their type.
    BaseIntrusivePtr<SimplyTypedMap> variables = locals->getVariableMap();
    while (!iterator.isNull() && iterator->hasNext()) {
        const AbstractDataItem::PropertyInfo property = iterator->getNext();
        std::string key;
        if (!getExportSchluessel(property.first, key)) {
            VEMOPRINT_LOG_ERROR(512, "Fehlende Information, worunter die Property [%s] veroeffentlicht werden soll - "
                                "wird ignoriert",
                                property.first.c_str());
            // Only this property is dropped; the remaining ones are still published.
            continue;
        }
        const vemo::util::VemoTypedMapEntry* entry = property.second;
        // Each std::get stands behind a test for the same type, because it throws when the value
        // holds another one. Text is stored as literal, so it is printed as it stands.
        if (entry != nullptr && entry->isTypeOf<std::string>()) {
            locals->setLiteralStringVariable(key, std::get<std::string>(entry->getValue()));
        } else if (entry != nullptr && entry->isTypeOf<int>() && !variables.isNull()) {
            variables->setIntVariable(key, std::get<int>(entry->getValue()));
        } else if (entry != nullptr && entry->isTypeOf<unsigned>() && !variables.isNull()) {
            variables->setUnsignedVariable(key, std::get<unsigned>(entry->getValue()));
        } else if (entry != nullptr && entry->isTypeOf<vemo::util::FeldFormatPtr>()) {
            // Field formats are not published.
        } else {
            // Also reached by a property whose entry is null, and by int or unsigned values when
            // there is no variable map.
            VEMOPRINT_LOG_WARN(1024, "Property nicht exportiert: %s", property.first.c_str());
        }
    }
    VEMOPRINT_TRACE_LEAVE("PropertyPublisherAttendant::beginField");
}

} // namespace businesslogic
} // namespace print
} // namespace vemo
