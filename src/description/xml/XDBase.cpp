#include "description/xml/XDBase.h"

namespace {
const char* const ATTRIBUTE_NAME = "name";
}

XDBase::XDBase(const std::string& tagName) : XMLConfigObject(tagName), m_nameSet(false) {
    addAttributeParameter(ATTRIBUTE_NAME, PARAMETER_TYPE_STRING, &m_name, &m_nameSet);
}

XDBase::~XDBase() {}
