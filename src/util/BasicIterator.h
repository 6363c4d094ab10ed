// Iterator interface shared by the typed maps, data item sets and CSV rows.
//
// Contract: call hasNext() before every getNext(). An iterator is created
// with new by its owner, handed out as a raw pointer with count 0, and the
// caller owns it (take it into a BaseIntrusivePtr).
#pragma once

#include "util/BaseObject.h"

template <class T>
class VEMOPRINT_API BasicIterator : public BaseObject {
public:
    ~BasicIterator() override {}
    virtual bool hasNext() = 0;
    virtual T getNext() = 0;
};
