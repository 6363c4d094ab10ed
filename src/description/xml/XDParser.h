// Parser of page descriptions: registers the tag classes of the page-description
// language on a fresh XMLConfig reader per document and keeps the parsed root.
//
// Contract:
// - parseString(xml, encoding) parses one document (callers pass
//   VEMOPRINT_XML_ENCODING_DEFAULT) and replaces the held tree. On failure it
//   throws (IncorrectXMLException "Ausnahmefehler beim Parsen der XML!" with
//   the first fault as cause, or the reader's IDREF error) and the tree held
//   before stays.
// - Tags registered by a document ("registrierklasse") hold for the rest of
//   that parse only.
// - getConfigurationRoot: the root as XDConfig, or null (no document, or a
//   root of another class). The parser owns the tree: its elements and the
//   returned pointer live as long as the parser (or its next parse).
// - A document nested deeper than MAX_ELEMENT_DEPTH element levels is refused
//   by the reader while it is read (IncorrectXMLException), so that no reader
//   of the tree runs out of stack.
// - Held by BaseIntrusivePtr; used by one thread at a time.
#pragma once

#include "util/BaseObject.h"
#include "util/XMLConfig.h"
#include "util/XMLConfigObject.h"

#include <boost/shared_ptr.hpp>

#include <string>

class XDConfig;

class XDParser : public BaseObject {
public:
    static const unsigned int MAX_ELEMENT_DEPTH = XMLConfig::MAX_ELEMENT_DEPTH;

    XDParser();
    ~XDParser() override;

    // Registers the tags of the page-description language in table order.
    virtual void registerDefaultClasses(XMLConfig& reader);

    void parseString(const std::string& xml, const std::string& encoding);
    void preParseInit(XMLConfig& reader);
    XDConfig* getConfigurationRoot();
    // The root element of the last successful parse, whatever its class.
    boost::shared_ptr<XMLConfigObject> getRoot() const { return m_root; }
    // The bytes of the document of the last successful parse (0 before one).
    std::string::size_type getTextBytes() const { return m_textBytes; }

private:
    XDParser(const XDParser&) = delete;
    XDParser& operator=(const XDParser&) = delete;

    boost::shared_ptr<XMLConfigObject> m_root;
    std::string::size_type m_textBytes;
};
