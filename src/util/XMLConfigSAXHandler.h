// SAX2 handler of XMLConfig: creates an object per element, binds its
// attributes, collects its character data and links it to its parent.
//
// Contract: created per parse by XMLConfig::createDefaultHandler; copies the
// current ATTRIBUTE_NAME_ID / ATTRIBUTE_NAME_IDREF at construction. Each
// uninterrupted run of character data is trimmed (" \t\r\n") once; the trimmed
// runs of an element are joined and stored with setText when it ends, unless
// all were blank. Non-fatal errors are logged, fatal errors throw. Every piece
// of text and every attribute value is counted against the reader's text limit.
// Element and attribute names are converted once per handler (up to 512 of
// them); setting the ID / IDREF names forgets what was converted.
#pragma once

#include "util/Export.h"
#include "util/XMLConfig.h"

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

    // An element or attribute name of the document, converted once.
    enum NameKind { NAME_OTHER, NAME_ID, NAME_IDREF };
    struct CachedName {
        size_t hash;
        std::u16string text;
        std::string name;
        NameKind kind;
        // As an element name: its tag's registration once found (registrations are never removed).
        const XMLConfig::TagRegistration* tag;
    };

    // Trims the pending run of character data and adds it to the text.
    void flushCharacters();
    // The converted name (with its kind as an attribute name); null when the
    // cache is full (the caller converts itself).
    CachedName* lookupName(const XMLCh* text);
    CachedName* findName(const XMLCh* text);
    NameKind kindOf(const std::string& name) const;
    void clearNames();

    XMLConfig& m_reader;
    std::string m_idAttributeName;
    std::string m_idrefAttributeName;
    // Text and seen-flag per open element (index 0: outside every element,
    // then one per level); the slots stay allocated after their element
    // ends, so their buffers are reused.
    std::vector<std::string> m_texts;
    std::vector<char> m_textSeen;
    size_t m_depth;
    std::u16string m_pendingCharacters;
    std::string m_tagName;
    std::vector<CachedName> m_names;
    std::vector<int> m_nameSlots; // open addressing into m_names, -1 free
    // The entry last found for a text address and its first characters (the
    // reader hands out the same addresses again, also for other names),
    // checked against the text before use.
    struct RecentName {
        const XMLCh* text;
        int index;
    };
    static const size_t RECENT_NAMES = 128;
    RecentName m_recentNames[RECENT_NAMES];
};
