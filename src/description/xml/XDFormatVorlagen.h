// Tag class of "formatvorlagen": the section of the format templates
// ("vorlage" and "bedingtevorlage" children); optional string attribute "typ".
//
// Contract: created by the parser through allocate; read only after the parse.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

class XDFormatVorlagen : public XMLConfigObject {
public:
    explicit XDFormatVorlagen(const std::string& tagName);
    ~XDFormatVorlagen() override;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    // The "typ" value; "" when absent.
    virtual std::string getType();
    virtual bool isTypeSetup();

private:
    std::string m_type;
    bool m_typeSet;
};
