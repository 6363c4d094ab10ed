// Reads one XML document into a tree of XMLConfigObjects.
//
// Contract:
// - Construct, registerClass for every tag, parseString once, keep the
//   returned root, destroy the reader. The root's shared pointers keep the
//   tree alive after the reader is gone. Not reusable after a failed parse.
// - Every element needs a registered tag; the allocate function returns a new
//   object (owned by nobody) or null. Tags may be registered while parsing
//   (through the object's getXMLConfigInstance), for the elements that follow.
// - Attributes named ID / IDREF (any letter case) set the object's id and
//   references; all other attributes go to setParameters. IDREFs are resolved
//   after the document; an IDREF without its ID throws IncorrectXMLException
//   "XML fragment contains IDREFs with no related IDs".
// - Any failure during the parse throws IncorrectXMLException
//   "Ausnahmefehler beim Parsen der XML!" (with the first exception as cause
//   when it is a std::exception). External DTDs and external entities are
//   never loaded.
// - Limits (each refused at once, with an IncorrectXMLException whose reason
//   names the limit): an element that opens level MAX_ELEMENT_DEPTH + 1; text
//   and attribute values, entities expanded, of more than the document's size
//   plus TEXT_EXPANSION_LIMIT characters; a Xerces reader that needs more than
//   its memory budget (MEMORY_BUDGET_BASE + MEMORY_BUDGET_FACTOR * (document
//   size + TEXT_EXPANSION_LIMIT) bytes), which bounds an attribute value that
//   expands before any callback sees it.
// - Releasing a tree never recurses per level (XMLConfigObject's destructor).
// - Each reader initialises the Xerces platform on construction and
//   terminates it on destruction; the first reader also keeps it initialised
//   until the library is unloaded, so that later parses find it set up.
// - parseInputSource reads the whole source before parsing (the limits need
//   the document's size); parseString parses the text in place when its XML
//   declaration already names the encoding, else the converted text.
// - The objects of a parse (with their counts, child lists and parameter
//   maps) live in the memory of that parse (XMLConfigObjectArena).
// - The debug level is taken once when a parse starts (DebugLevelSnapshot).
#pragma once

#include "util/BaseObject.h"
#include "util/XMLConfigMemoryManager.h"
#include "util/XMLConfigObject.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class SecurityManager;
class EntityResolver;
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

// Creates the object for a tag; returns a new object or null.
typedef XMLConfigObject* (*xmlconfig_allocate_function_t)(std::string& tagName, void* userDatum);

class XMLConfig : public BaseObject {
public:
    typedef XMLConfigObject::xmlconfig_object_ptr_t object_ptr_t;
    typedef std::list<object_ptr_t> object_list_t;

    // Upper bound of entity expansions per document.
    static const unsigned int ENTITY_EXPANSION_LIMIT = 10000;
    // Deepest element level a document may reach (the root is level 1).
    static const unsigned int MAX_ELEMENT_DEPTH = 256;
    // Characters of text and attribute values a document may deliver beyond its own size.
    static const size_t TEXT_EXPANSION_LIMIT = 1024 * 1024;
    static const size_t MEMORY_BUDGET_BASE = 4 * 1024 * 1024;
    static const size_t MEMORY_BUDGET_FACTOR = 8;

    XMLConfig();
    ~XMLConfig() override;

    virtual boost::shared_ptr<xercesc::SAX2XMLReader> createSAX2Reader(boost::shared_ptr<xercesc::DefaultHandler> handler);
    virtual boost::shared_ptr<xercesc::DefaultHandler> createDefaultHandler();

    void registerClass(std::string tagName, xmlconfig_allocate_function_t allocate, unsigned int tagId,
                       void* userDatum);
    object_ptr_t parseString(const std::string& xml, const std::string& encoding);
    object_ptr_t parseInputSource(xercesc::InputSource& source);
    object_ptr_t pushNewObjectForTag(std::string& tagName);

    // Allocate function, tag id and user datum of a tag.
    struct TagRegistration {
        xmlconfig_allocate_function_t allocate;
        unsigned int tagId;
        void* userDatum;
    };
    // The registration of a tag, null when there is none (yet). Stays valid
    // for the reader's lifetime and shows later registrations of the tag.
    const TagRegistration* findRegistration(const std::string& tagName) const;
    // pushNewObjectForTag with the tag's registration looked up before (null:
    // none); answers the new top of the open objects, valid until the next
    // push or pop.
    object_ptr_t& pushNewObjectForTag(std::string& tagName, const TagRegistration* registration);
    // Removes and returns the top open object; empty when there is none.
    object_ptr_t popTopObject();
    // The top open object without removing it (not owning); null when there is none.
    XMLConfigObject* getTopObject() const { return m_openObjects.empty() ? nullptr : m_openObjects.back().get(); }
    void registerObjectForID(std::string& id, object_ptr_t& object);
    void registerObjectForIDREF(std::string& idref, object_ptr_t& object);
    void postProcess();
    // Called by the handler for every piece of text and attribute value it
    // receives; refuses the document past the text limit.
    void countDeliveredText(size_t characters) {
        m_textDelivered += characters;
        if (m_textDelivered > m_textLimit) {
            refuseTextExpansion();
        }
    }
    // Logs the tree at info level, one line per object (depth tabs + tag name).
    void simpleDump();

    const std::string& getEncoding() const { return m_encoding; }
    object_ptr_t getRoot() const { return m_root; }

private:
    XMLConfig(const XMLConfig&) = delete;
    XMLConfig& operator=(const XMLConfig&) = delete;

    // The parse proper, over a document of documentBytes bytes.
    object_ptr_t parseSource(xercesc::InputSource& source, size_t documentBytes);
    // Ends the parse for a broken limit: the reason reaches the caller as it is.
    [[noreturn]] void refuseDocument(const std::string& reason);
    [[noreturn]] void refuseTextExpansion();

    std::string m_encoding;
    std::unordered_map<std::string, TagRegistration> m_tags;
    std::map<std::string, object_list_t> m_idrefRegistry;
    std::map<std::string, object_ptr_t> m_idRegistry;
    // Every object lives through the tree (its parent, the root) or, until it
    // ends, through the stack of open objects.
    std::vector<object_ptr_t> m_openObjects; // top at the back
    object_ptr_t m_root;
    std::unique_ptr<xercesc::SecurityManager> m_securityManager;
    std::unique_ptr<xercesc::EntityResolver> m_entityResolver;
    std::unique_ptr<XMLConfigMemoryManager> m_memoryManager; // of the running parse
    size_t m_textLimit;
    size_t m_textDelivered;
    std::string m_limitReason; // set when a limit ended the parse
};
