#include "description/xml/XDRegisterTagClass.h"

#include "description/xml/XDTagNames.h"
#include "util/BaseIntrusivePtr.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"
#include "util/XMLConfig.h"

#include <utility>

XDRegisterTagClass::XDRegisterTagClass(const std::string& tagName)
    : XMLConfigObject(tagName), m_classNameSet(false), m_elementNameSet(false), m_tagId(0), m_tagIdSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_classname, PARAMETER_TYPE_STRING, &m_className, &m_classNameSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_elementname, PARAMETER_TYPE_STRING, &m_elementName, &m_elementNameSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_tagid, PARAMETER_TYPE_INT, &m_tagId, &m_tagIdSet);
}

XDRegisterTagClass::~XDRegisterTagClass() {}

XMLConfigObject* XDRegisterTagClass::allocate(std::string& tagName, void*) { return new XDRegisterTagClass(tagName); }

void XDRegisterTagClass::setParameters(parameter_map_t parameters) {
    VEMOPRINT_TRACE_ENTER("XDRegisterTagClass::setParameters");
    XMLConfigObject::setParameters(std::move(parameters));
    XMLConfig* reader = dynamic_cast<XMLConfig*>(getXMLConfigInstance());
    if (reader == nullptr) {
        throw IllegalStateException("No XMLConfig instance given!", __FILE__, __LINE__);
    }
    if (m_tagIdSet && m_tagId < 0) {
        // Tag ids are unsigned: a sign would wrap round to a huge id.
        VEMOPRINT_LOG_ERROR(1024, "Ungueltige Tag-ID: %s=\"%s\" - wird ignoriert", XD_TAG_ATTRIBUTE_tagid.c_str(),
                            getParameterAsString(XD_TAG_ATTRIBUTE_tagid, std::string()).c_str());
        m_tagId = 0;
        m_tagIdSet = false;
    }
    if (m_classNameSet && m_elementNameSet) {
        VEMOPRINT_LOG_DEBUG(1024, "Registering class=\"%s\" for tag=\"%s\"", m_className.c_str(),
                            m_elementName.c_str());
        reader->registerClass(m_elementName, &XDRegisterTagClass::allocateRegisteredInstance,
                              m_tagIdSet ? static_cast<unsigned int>(m_tagId) : 0u, this);
    }
    VEMOPRINT_TRACE_LEAVE("XDRegisterTagClass::setParameters");
}

XMLConfigObject* XDRegisterTagClass::allocateRegisteredInstance(std::string& tagName, void* userDatum) {
    VEMOPRINT_TRACE_ENTER("XDRegisterTagClass::allocateRegisteredInstance");
    XDRegisterTagClass* registration = static_cast<XDRegisterTagClass*>(userDatum);
    if (registration == nullptr || objectFactory == nullptr) {
        VEMOPRINT_LOG_ERROR(1024, "No object factory given for element with tagname=%s", tagName.c_str());
        return nullptr;
    }
    BaseObject* object = objectFactory->allocateObjectForClassname(registration->m_className);
    XMLConfigObject* element = dynamic_cast<XMLConfigObject*>(object);
    if (element == nullptr) {
        // Not an element: released here (deleted unless somebody else holds it).
        BaseIntrusivePtr<BaseObject> discard(object);
        VEMOPRINT_LOG_ERROR(1024, "Did not get instance of XMLConfigObject for element with tagname=%s",
                            tagName.c_str());
        return nullptr;
    }
    return element;
}
