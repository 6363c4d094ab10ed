// Hand-over place of the PDF channel for the column information of a table:
// one counted reference, empty at first; setting it releases what it held.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

namespace vemo {
namespace print {
namespace druck {

class DruckStack : public BaseObject {
public:
    DruckStack();
    ~DruckStack() override;

    BaseObject* get() const { return m_element.get(); }
    void set(BaseObject* element) { m_element = element; }

private:
    BaseIntrusivePtr<BaseObject> m_element;
};

} // namespace druck
} // namespace print
} // namespace vemo
