/*
 * Keeps the id factory for a set of items and offers a test for whether a set has anything to
 * iterate.
 */
#include "data/AbstractDataItemSet.h"

AbstractDataItemSet::AbstractDataItemSet(BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory)
    : m_idFactory(idFactory) {}

AbstractDataItemSet::~AbstractDataItemSet() {}

BaseIntrusivePtr<AbstractDataItemIdFactory> AbstractDataItemSet::getIdFactory() { return m_idFactory; }

bool AbstractDataItemSet::holdsAnItem(AbstractDataItemSet* dataItemSet) {
    if (dataItemSet == nullptr) {
        return false;
    }
    item_iterator_t* iterator = nullptr;
    dataItemSet->allDataItems(&iterator);
    BaseIntrusivePtr<item_iterator_t> items(iterator);
    // Asks for a next element without fetching it, so an element that would come out null counts
    // too.
    return !items.isNull() && items->hasNext();
}
