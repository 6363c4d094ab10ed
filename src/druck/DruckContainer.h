// Child list of the containers (rows, columns, flow-text boxes, documents).
//
// Contract: add(element, true) hands the element over (the container deletes
// it); add(element, false) only refers to it, the caller keeps it alive while
// the container lives. A null element is refused with false. add(handle)
// appends a copy of the handle, sharing its count. Children stay in insertion
// order.
#pragma once

#include "druck/DruckElement.h"
#include "druck/ZeigerHandler.h"

#include <cstddef>
#include <ostream>
#include <vector>

class DruckContainer {
public:
    typedef std::vector<ZeigerHandler<DruckElement> > kinder_t;

    DruckContainer() {}
    DruckContainer(const DruckContainer&) = delete;
    DruckContainer& operator=(const DruckContainer&) = delete;
    virtual ~DruckContainer();

    virtual bool add(DruckElement* element, bool owned);
    bool add(ZeigerHandler<DruckElement>& handle);

    const kinder_t& getKinder() const { return m_kinder; }
    size_t getAnzahlKinder() const { return m_kinder.size(); }

protected:
    // Appends without checking the pointer.
    void anhaengen(DruckElement* element, bool owned);
    // "<name> BEGIN (<n> Elemente)", each child's dump, "<name> ENDE".
    std::ostream& dumpKinder(std::ostream& out, const char* name) const;

    kinder_t m_kinder;
};
