/*
 * Builds the complete list of data items from CSV rows during construction and afterwards serves
 * it by iteration or by id. Each row passes through prepareRow, which corrects and completes the
 * cells, and then createDataItemMapEntry, which turns the text into typed properties and has the
 * id factory derive an id from them. createIdToDataItemCache appends the items to m_items and
 * notes each position in m_idCache under the id's text, so the two containers must stay in step.
 * The iteration helpers only work on an iterator that the caller supplies.
 */
#include "data/synthetic/DataItemSetSynthetic.h"

#include "data/DataItemMapEntryBased.h"
#include "data/NumberText.h"
#include "data/synthetic/SyntheticFormats.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "util/PrintLog.h"
#include "util/StdContainerBasedIteratorImplementation.h"

#include <vemo/util/StringUtils.h>
#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

namespace {
typedef StdContainerBasedIteratorImplementation<BaseIntrusivePtr<AbstractDataItem>, DataItemSetSynthetic::items_t>
    ItemIterator;

// A cell for an error line: the columns of a field's key (field id, form
// number, Mzi, Untersachbereich) as they stand, every other value by its length.
std::string cellText(const std::string& column, const std::string& value) {
    if (column == DataItemSetVEmOData::PROPERTY_FELDKENNUNG || column == DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK ||
        column == DataItemSetVEmOData::PROPERTY_MZI || column == DataItemSetVEmOData::PROPERTY_UNTERSACHBEREICH) {
        return value;
    }
    return PrintUtil_valueLengthText(value);
}

// Lists the cells in map order, sorted by key and not by their place in the file. The format cell
// appears under PROPERTY_FORMATZEICHEN, since prepareRow changes the cell's name but not its key.
std::string rowText(const CsvDataSource::row_t& row) {
    std::string text;
    for (const CsvDataSource::row_t::value_type& entry : row) {
        if (!text.empty()) {
            text += ";";
        }
        text += entry.first + "=" + cellText(entry.first, entry.second.value);
    }
    return text;
}

void addDefault(CsvDataSource::row_t& row, const std::string& name, vemo_print_basic_type_id_t type,
                const char* value) {
    // A cell that is already there wins, whatever its type. The default is stored as text and
    // converted later like a cell from the file.
    if (row.count(name) != 0) {
        return;
    }
    CsvDataSource::cell_t cell;
    cell.name = name;
    cell.type = type;
    cell.value = value;
    row[name] = cell;
    VEMOPRINT_LOG_DEBUG(512, "Setze >%s< auf Defaultwert >%s<", name.c_str(), value);
}
} // namespace

DataItemSetSynthetic::DataItemSetSynthetic(BaseIntrusivePtr<DataItemSetIdSteuerfall> setId,
                                           BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                                           BaseIntrusivePtr<CsvDataSource> source)
    : AbstractDataItemSet(idFactory), m_setId(setId) {
    // Must run after the base class has received the id factory, because the items need it for
    // their ids. The call is virtual, but during construction it reaches this class's version and
    // not an override in a derived class.
    createIdToDataItemCache(source);
}

DataItemSetSynthetic::~DataItemSetSynthetic() {
    m_idCache.clear();
    m_items.clear();
    m_setId.reset();
}

BaseIntrusivePtr<DataItemSetId> DataItemSetSynthetic::getId() const { return m_setId; }

// Edits the row in place: field id, format, number check, then defaults. The cells stay text
// throughout; numbers are parsed here only to test them, and createDataItemMapEntry does the real
// conversion.
void DataItemSetSynthetic::prepareRow(CsvDataSource::row_t& row) {
    CsvDataSource::row_t::iterator kennung = row.find(DataItemSetVEmOData::PROPERTY_FELDKENNUNG);
    // For example "123456" has six characters and becomes "0123456". That result has seven, so a
    // value that already carries the zero is left alone.
    if (kennung != row.end() && kennung->second.value.size() == 6 && vemo::util::isNumeric(kennung->second.value)) {
        const std::string before = kennung->second.value;
        kennung->second.value = "0" + before;
        VEMOPRINT_LOG_INFO(512, "Fuer die Property >%s< wurde der CSV Wert >%s< auf >%s< korrigiert.",
                           DataItemSetVEmOData::PROPERTY_FELDKENNUNG.c_str(), before.c_str(),
                           kennung->second.value.c_str());
    }

    // Only the cell's name and type change, while the map key stays the same.
    // createDataItemMapEntry goes by the cell, so the code ends up as a format object under
    // PROPERTY_FELDFORMAT.
    CsvDataSource::row_t::iterator format = row.find(DataItemSetVEmOData::PROPERTY_FORMATZEICHEN);
    if (format != row.end()) {
        format->second.name = DataItemSetVEmOData::PROPERTY_FELDFORMAT;
        format->second.type = static_cast<vemo_print_basic_type_id_t>(CELL_TYPE_FELDFORMAT);
    } else {
        // Rows hold non-empty cells only, so an empty format column leads here just as a missing
        // one does.
        CsvDataSource::cell_t cell;
        cell.name = DataItemSetVEmOData::PROPERTY_FELDFORMAT;
        cell.type = static_cast<vemo_print_basic_type_id_t>(CELL_TYPE_FELDFORMAT);
        cell.value = "C";
        row[DataItemSetVEmOData::PROPERTY_FORMATZEICHEN] = cell;
    }

    // Number cells must hold a number of their column's type.
    for (CsvDataSource::row_t::iterator it = row.begin(); it != row.end();) {
        const CsvDataSource::cell_t& cell = it->second;
        int intValue = 0;
        unsigned unsignedValue = 0;
        if (cell.type == VEMO_PRINT_BASIC_TYPE_INT && !NumberText::toInt(cell.value, intValue)) {
            VEMOPRINT_LOG_ERROR(512, "Wert >%s< der Spalte >%s< ist keine gueltige Ganzzahl - wird ignoriert",
                                cellText(cell.name, cell.value).c_str(), cell.name.c_str());
            // The log call has to come first, because cell refers into the element being removed.
            // erase returns the next position, so the loop advances by itself only when a cell is
            // kept.
            it = row.erase(it);
        } else if (cell.type == VEMO_PRINT_BASIC_TYPE_UNSIGNED && !NumberText::toUnsigned(cell.value, unsignedValue)) {
            VEMOPRINT_LOG_ERROR(512,
                                "Wert >%s< der Spalte >%s< ist keine gueltige vorzeichenlose Ganzzahl - wird "
                                "ignoriert",
                                cellText(cell.name, cell.value).c_str(), cell.name.c_str());
            it = row.erase(it);
        } else {
            ++it;
        }
    }

    // The defaults must follow the number check: an Mzi of "abc" in an INT column is erased above
    // and then filled with "1" here. In the reverse order the bad cell would block the default and
    // the property would be missing.
    addDefault(row, DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK, VEMO_PRINT_BASIC_TYPE_UNSIGNED, "1");
    addDefault(row, DataItemSetVEmOData::PROPERTY_MZI, VEMO_PRINT_BASIC_TYPE_INT, "1");
    addDefault(row, DataItemSetVEmOData::PROPERTY_UNTERSACHBEREICH, VEMO_PRINT_BASIC_TYPE_UNSIGNED, "0");
}

void DataItemSetSynthetic::createIdToDataItemCache(BaseIntrusivePtr<CsvDataSource> source) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::createIdToDataItemCache");
    // Without a source the set stays valid but empty.
    if (source.isNull()) {
        VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::createIdToDataItemCache");
        return;
    }
    CsvDataSource::row_iterator_t* rawIterator = nullptr;
    source->getDataRowIterator(&rawIterator);
    // The iterator arrives with count 0, so this pointer becomes its owner and releases it when
    // the method ends.
    BaseIntrusivePtr<CsvDataSource::row_iterator_t> rows(rawIterator);
    while (!rows.isNull() && rows->hasNext()) {
        CsvDataSource::row_t row = rows->getNext();
        prepareRow(row);
        BaseIntrusivePtr<AbstractDataItem> item;
        // A failure costs this row only; the loop goes on with the next one.
        if (createDataItemMapEntry(row, item) && !item.isNull()) {
            // An item without an id is still listed, filed under the empty text.
            const std::string idText = item->getId().isNull() ? std::string() : item->getId()->toString();
            VEMOPRINT_LOG_DEBUG(512, "Datenelement mit ID >%s< erfolgreich eingelesen", idText.c_str());
            m_items.push_back(item);
            // The index is taken after push_back, so size() - 1 is the new item's position. If the
            // first and third item share an id, the entry goes from 0 to 2; m_items keeps both, so
            // iteration still shows the earlier one.
            m_idCache[idText] = static_cast<unsigned>(m_items.size() - 1);
        } else {
            // The row is logged as prepareRow left it, with corrections and defaults, so it can
            // differ from the line in the file.
            VEMOPRINT_LOG_ERROR(1024, "Datenelement konnte fuer Zeile >%s< nicht erstellt werden!",
                                rowText(row).c_str());
        }
    }
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::createIdToDataItemCache");
}

// Collects the typed properties first, since the id is made from the finished map. out is assigned
// only once the id exists, so it is unchanged on failure.
bool DataItemSetSynthetic::createDataItemMapEntry(CsvDataSource::row_t row, BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::createDataItemMapEntry");
    boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
    for (const CsvDataSource::row_t::value_type& entry : row) {
        const CsvDataSource::cell_t& cell = entry.second;
        // The switch works on int because CELL_TYPE_FELDFORMAT is a constant of this class that
        // prepareRow casts into the cell's enum type.
        switch (static_cast<int>(cell.type)) {
        case VEMO_PRINT_BASIC_TYPE_STRING:
            VEMOPRINT_LOG_DEBUG(512, "Setze STRING-Variable >%s< auf >%s<", cell.name.c_str(), cell.value.c_str());
            properties->insert<std::string>(cell.name, cell.value);
            break;
        case VEMO_PRINT_BASIC_TYPE_INT: {
            VEMOPRINT_LOG_DEBUG(512, "Setze INTEGER-Variable >%s< auf >%s<", cell.name.c_str(), cell.value.c_str());
            int value = 0;
            // prepareRow has already dropped invalid numbers, but this method is public and may
            // get a row that was not prepared. A bad number leaves the property out instead of
            // storing 0.
            if (NumberText::toInt(cell.value, value)) {
                properties->insert<int>(cell.name, value);
            } else {
                VEMOPRINT_LOG_ERROR(512, "Wert >%s< der Spalte >%s< ist keine gueltige Ganzzahl - wird ignoriert",
                                    cellText(cell.name, cell.value).c_str(), cell.name.c_str());
            }
            break;
        }
        case VEMO_PRINT_BASIC_TYPE_UNSIGNED: {
            VEMOPRINT_LOG_DEBUG(512, "Setze UNSIGNED-Variable >%s< auf >%s<", cell.name.c_str(), cell.value.c_str());
            unsigned value = 0;
            if (NumberText::toUnsigned(cell.value, value)) {
                properties->insert<unsigned>(cell.name, value);
            } else {
                VEMOPRINT_LOG_ERROR(512,
                                    "Wert >%s< der Spalte >%s< ist keine gueltige vorzeichenlose Ganzzahl - wird "
                                    "ignoriert",
                                    cellText(cell.name, cell.value).c_str(), cell.name.c_str());
            }
            break;
        }
        case CELL_TYPE_FELDFORMAT:
            VEMOPRINT_LOG_DEBUG(512, "Setze FeldFormat-Variable >%s< auf >%s<", cell.name.c_str(), cell.value.c_str());
            // Items with the same code share one format object, so it must not be altered for the
            // sake of a single item.
            properties->insert<vemo::util::FeldFormatPtr>(cell.name, SyntheticFormats::getInstance()->get(cell.value));
            break;
        default:
            // An unknown type loses the cell, not the row: the item is still built, without this
            // property.
            VEMOPRINT_LOG_FATAL(512, "Unbekannter Parametertyp >%d< kann nicht verwendet werden",
                                static_cast<int>(cell.type));
            break;
        }
    }
    if (m_idFactory.isNull()) {
        VEMOPRINT_LOG_FATAL(256, "%s", "Inkonsistenter Zustand: Keine ID-Factory vorhanden - undefinierter Zustand");
        return false;
    }
    BaseIntrusivePtr<DataItemId> id;
    // No message is needed here, as createIdToDataItemCache logs the whole row when this method
    // answers false.
    if (!m_idFactory->createDataItemId(properties, id)) {
        return false;
    }
    out = new DataItemMapEntryBased(id, properties);
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::createDataItemMapEntry");
    return true;
}

void DataItemSetSynthetic::allDataItems(item_iterator_t** out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::allDataItems");
    // Each call makes a separate iterator, so several walks can run side by side. The old value of
    // *out is overwritten without being released.
    if (out != nullptr) {
        *out = new ItemIterator(m_items);
    }
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::allDataItems");
}

bool DataItemSetSynthetic::getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::getDataItem");
    const std::string idText = id.isNull() ? std::string() : id->toString();
    // A null id goes straight to end(); searching for its empty text could hit an item that was
    // stored without an id.
    std::map<std::string, unsigned>::const_iterator it = id.isNull() ? m_idCache.end() : m_idCache.find(idText);
    // Items are only ever appended while the index is built, so a stored position stays in range;
    // the second test guards the vector access should that change. On a miss out keeps its value.
    if (it == m_idCache.end() || it->second >= m_items.size()) {
        VEMOPRINT_LOG_DEBUG(512, "Konnte Datenelement fuer ID >%s< nicht laden.", idText.c_str());
        return false;
    }
    out = m_items[it->second];
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::getDataItem");
    return true;
}

// A null position counts as the end of the iteration.
bool DataItemSetSynthetic::hasNextInIteration(item_iterator_t*& position, item_iterator_t*) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::hasNextInIteration");
    const bool result = position != nullptr && position->hasNext();
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::hasNextInIteration");
    return result;
}

BaseIntrusivePtr<AbstractDataItem> DataItemSetSynthetic::getNextOfIteration(item_iterator_t*& position,
                                                                            item_iterator_t* caller) {
    VEMOPRINT_TRACE_ENTER("DataItemSetSynthetic::getNextOfIteration");
    BaseIntrusivePtr<AbstractDataItem> result;
    // An exception from the iterator is turned into a null result, which looks the same to the
    // caller as the end of the list; only the log line tells them apart.
    try {
        if (hasNextInIteration(position, caller)) {
            result = position->getNext();
        }
    } catch (...) {
        result.reset();
        VEMOPRINT_LOG_ERROR(256, "%s", "Unbekannte Exception beim Iterieren erhalten");
    }
    VEMOPRINT_TRACE_LEAVE("DataItemSetSynthetic::getNextOfIteration");
    return result;
}

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
