#include "data/AbstractDataItemSet.h"

AbstractDataItemSet::AbstractDataItemSet(BaseIntrusivePtr<AbstractDataItemIdFactory> idFactory)
    : m_idFactory(idFactory) {}

AbstractDataItemSet::~AbstractDataItemSet() {}

BaseIntrusivePtr<AbstractDataItemIdFactory> AbstractDataItemSet::getIdFactory() { return m_idFactory; }
