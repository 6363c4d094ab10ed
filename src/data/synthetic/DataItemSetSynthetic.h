// Data item set built from the rows of a CSV source in place of the tax
// case's field values.
//
// Contract:
// - All items are made in the constructor; the set never changes afterwards
//   and does not keep the source.
// - Rows are prepared before they become items: a six-digit field id gets a
//   leading "0"; the format code becomes the field format (default "C");
//   form copy, MZI and sub-area get the defaults 1, 1 and 0. A number cell
//   that is not a valid number of its column type is dropped with an error
//   line, so the default applies. A row that yields no id is skipped.
// - allDataItems hands out a new iterator (count 0, caller owns it) over a
//   copy of the item list, in row order; getDataItem gives the last row with
//   that id.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/AbstractDataItemSet.h"
#include "data/synthetic/CsvDataSource.h"
#include "data/vemodata/DataItemIdFactorySteuerfall.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "util/BaseIntrusivePtr.h"

#include <map>
#include <string>
#include <vector>

namespace vemo {
namespace print {
namespace data {
namespace synthetic {

class DataItemSetSynthetic : public AbstractDataItemSet {
public:
    // Cell type of a field format; no CSV header produces it.
    static const int CELL_TYPE_FELDFORMAT = 4;

    typedef std::vector<BaseIntrusivePtr<AbstractDataItem>> items_t;

    DataItemSetSynthetic(BaseIntrusivePtr<DataItemSetIdSteuerfall> setId,
                         BaseIntrusivePtr<DataItemIdFactorySteuerfall> idFactory,
                         BaseIntrusivePtr<CsvDataSource> source);
    ~DataItemSetSynthetic() override;

    void allDataItems(item_iterator_t** out) override;
    bool getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) override;
    BaseIntrusivePtr<DataItemSetId> getId() const override;

    virtual bool createDataItemMapEntry(CsvDataSource::row_t row, BaseIntrusivePtr<AbstractDataItem>& out);
    virtual void createIdToDataItemCache(BaseIntrusivePtr<CsvDataSource> source);

    bool hasNextInIteration(item_iterator_t*& position, item_iterator_t* caller);
    BaseIntrusivePtr<AbstractDataItem> getNextOfIteration(item_iterator_t*& position, item_iterator_t* caller);

private:
    void prepareRow(CsvDataSource::row_t& row);

    BaseIntrusivePtr<DataItemSetIdSteuerfall> m_setId;
    items_t m_items;
    std::map<std::string, unsigned> m_idCache;
};

} // namespace synthetic
} // namespace data
} // namespace print
} // namespace vemo
