// Tag class of "registrierklasse": registers, for the rest of the running
// parse, an element name ("elementname") whose elements are created by class
// name ("klassenname") through the global object factory, with the tag id
// "__tagid" (0 when absent; a negative one is refused with an error line and
// counts as absent).
//
// Contract:
// - setParameters (called once by the parser) needs the parsing reader
//   (IllegalStateException "No XMLConfig instance given!" otherwise). Without
//   both names nothing is registered.
// - allocateRegisteredInstance returns a new XMLConfigObject of the named
//   class, or null (after an error line) when there is no object factory or
//   the class is no XMLConfigObject; an unknown class throws the factory's
//   IllegalArgumentException. The user datum is the registering element,
//   which the reader keeps alive for the whole parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDRegisterTagClass : public XMLConfigObject {
public:
    explicit XDRegisterTagClass(const std::string& tagName);
    ~XDRegisterTagClass() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);
    static XMLConfigObject* allocateRegisteredInstance(std::string& tagName, void* userDatum);

    void setParameters(parameter_map_t parameters) override;

    std::string getClassName() const { return m_className; }
    bool isClassNameSet() const { return m_classNameSet; }
    std::string getElementName() const { return m_elementName; }
    bool isElementNameSet() const { return m_elementNameSet; }
    int getRegisteredTagId() const { return m_tagId; }
    bool isRegisteredTagIdSet() const { return m_tagIdSet; }

private:
    std::string m_className;
    bool m_classNameSet;
    std::string m_elementName;
    bool m_elementNameSet;
    int m_tagId;
    bool m_tagIdSet;
};
