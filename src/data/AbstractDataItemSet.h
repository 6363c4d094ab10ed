// All data items of one source, reachable in order or by item id.
//
// Contract:
// - allDataItems stores a new iterator (count 0) that the caller owns; its
//   next element is null when the set could not make that item.
// - getDataItem answers by the result; out may have been changed on false.
// - The set keeps the id factory that made its items' ids.
// - holdsAnItem: false for a null set or one whose iterator gives nothing.
#pragma once

#include "data/AbstractDataItem.h"
#include "data/AbstractDataItemIdFactory.h"
#include "data/DataItemId.h"
#include "data/DataItemSetId.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BasicIterator.h"

class AbstractDataItemSet : public BaseObject {
public:
    typedef BasicIterator<BaseIntrusivePtr<AbstractDataItem>> item_iterator_t;

    explicit AbstractDataItemSet(BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory);
    ~AbstractDataItemSet() override;

    virtual void allDataItems(item_iterator_t** out) = 0;
    virtual bool getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) = 0;
    virtual BaseIntrusivePtr<DataItemSetId> getId() const = 0;
    virtual BaseIntrusivePtr<AbstractDataItemIdFactory> getIdFactory();

    static bool holdsAnItem(AbstractDataItemSet* dataItemSet);

protected:
    BaseIntrusivePtr<AbstractDataItemIdFactory> m_idFactory;
};
