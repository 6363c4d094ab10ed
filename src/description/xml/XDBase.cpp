#include "description/xml/XDBase.h"

namespace {
// Bound by every element: one string, not a new one per element.
const std::string& attributeName() {
    static const std::string* const name = new std::string("name");
    return *name;
}
} // namespace

XDBase::XDBase(const std::string& tagName) : XMLConfigObject(tagName), m_nameSet(false) {
    addAttributeParameter(attributeName(), PARAMETER_TYPE_STRING, &m_name, &m_nameSet);
}

XDBase::~XDBase() {}
