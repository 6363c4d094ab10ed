// SAX2 handler of XMLConfig: creates an object per element, binds its
// attributes, collects its character data and links it to its parent.
//
// Contract: created per parse by XMLConfig::createDefaultHandler; copies the
// current ATTRIBUTE_NAME_ID / ATTRIBUTE_NAME_IDREF at construction. Each
// uninterrupted run of character data is trimmed (" \t\r\n") once; the trimmed
// runs of an element are joined and stored with setText when it ends, unless
// all were blank. Non-fatal errors are logged, fatal errors throw. Every piece
// of text and every attribute value is counted against the reader's text limit.
#pragma once

#include "util/Export.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <string>
#include <vector>

class XMLConfig;

class XMLConfigSAXHandler : public virtual xercesc::DefaultHandler {
public:
    // Names of the ID and IDREF attributes (compared after upper-casing the
    // attribute name); initially "ID" and "IDREF".
    static VEMOPRINT_API const char* ATTRIBUTE_NAME_ID;
    static VEMOPRINT_API const char* ATTRIBUTE_NAME_IDREF;

    explicit XMLConfigSAXHandler(XMLConfig& reader);
    ~XMLConfigSAXHandler() override;

    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void error(const xercesc::SAXParseException& exception) override;
    virtual std::string getAttributeNameForID();
    virtual std::string getAttributeNameForIDREF();
    virtual void setAttributeNameForID(std::string& name);
    virtual void setAttributeNameForIDREF(std::string& name);
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attributes) override;

private:
    XMLConfigSAXHandler(const XMLConfigSAXHandler&) = delete;
    XMLConfigSAXHandler& operator=(const XMLConfigSAXHandler&) = delete;

    // Trims the pending run of character data and adds it to the text.
    void flushCharacters();

    XMLConfig& m_reader;
    std::string m_idAttributeName;
    std::string m_idrefAttributeName;
    std::string m_text;
    bool m_textSeen;
    std::vector<std::string> m_savedTexts; // innermost at the back
    std::vector<bool> m_savedFlags;
    std::u16string m_pendingCharacters;
};
