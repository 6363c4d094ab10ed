/*
 * Binds the four position and size integers of the mix-in on the element that owns it.
 */
#include "description/xml/XDBasePlaceable.h"

#include "util/XMLConfigObject.h"

XDBasePlaceable::XDBasePlaceable(XMLConfigObject* owner)
    : m_xpos(0), m_xposSet(false), m_ypos(0), m_yposSet(false), m_breite(0), m_breiteSet(false), m_hoehe(0),
      m_hoeheSet(false) {
    // The owner is given the addresses of these members, so mix-in and owner must live equally
    // long, as parts of one object do.
    owner->addAttributeParameter("xpos", XMLConfigObject::PARAMETER_TYPE_INT, &m_xpos, &m_xposSet);
    owner->addAttributeParameter("ypos", XMLConfigObject::PARAMETER_TYPE_INT, &m_ypos, &m_yposSet);
    owner->addAttributeParameter("breite", XMLConfigObject::PARAMETER_TYPE_INT, &m_breite, &m_breiteSet);
    owner->addAttributeParameter("hoehe", XMLConfigObject::PARAMETER_TYPE_INT, &m_hoehe, &m_hoeheSet);
}

XDBasePlaceable::~XDBasePlaceable() {}
