// Feeds arbitrary bytes through the CSV source and the synthetic set built
// from it; shared by the fuzz target and the replay test.
#pragma once

#include "data/DataItemIdString.h"
#include "data/synthetic/CsvDataSource.h"
#include "data/synthetic/DataItemSetSynthetic.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <cstddef>
#include <string>

// Returns the number of cells read, which lets a caller tell input that produced data from input
// that was dropped. Exceptions are not caught here; each caller decides which ones it accepts.
inline size_t feedCsvBytes(const std::string& bytes) {
    // Static, so one case serves all inputs and stays valid for each set that is given its
    // address.
    static vemo::data::VEmOErklSteuerFall steuerfall;
    BaseIntrusivePtr<CsvDataSource> source(CsvDataSource::createFromText(bytes));
    size_t cells = 0;
    CsvDataSource::row_iterator_t* rawRows = nullptr;
    source->getDataRowIterator(&rawRows);
    BaseIntrusivePtr<CsvDataSource::row_iterator_t> rows(rawRows);
    while (rows->hasNext()) {
        cells += rows->getNext().size();
    }

    BaseIntrusivePtr<DataItemIdFactorySteuerfall> ids(new DataItemIdFactorySteuerfall());
    // Ids are made up of these two features. The loop below asks for the second one again by name.
    ids->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    ids->addDataItemIdFeature(DataItemSetVEmOData::PROPERTY_MZI, VEMO_PRINT_BASIC_TYPE_INT);
    BaseIntrusivePtr<AbstractDataItemSet> set(
        new vemo::print::data::synthetic::DataItemSetSynthetic(new DataItemSetIdSteuerfall(&steuerfall), ids, source));
    AbstractDataItemSet::item_iterator_t* rawItems = nullptr;
    set->allDataItems(&rawItems);
    BaseIntrusivePtr<AbstractDataItemSet::item_iterator_t> items(rawItems);
    while (items->hasNext()) {
        BaseIntrusivePtr<AbstractDataItem> item = items->getNext();
        BaseIntrusivePtr<DataItemId> id = item->getId();
        BaseIntrusivePtr<AbstractDataItem> found;
        // The lookup result and the texts read next are not compared with anything; the point is
        // to run these paths on data built from arbitrary bytes.
        set->getDataItem(id, found);
        std::string text;
        item->getPropertyAsString(DataItemSetVEmOData::PROPERTY_WERT, text);
        int mzi = 0;
        ids->getIdFeature(id, DataItemSetVEmOData::PROPERTY_MZI, mzi);
    }
    return cells;
}
