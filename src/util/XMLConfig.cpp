/*
 * Builds a tree of objects from an XML document by running a SAX2 reader over it. parseString and
 * parseInputSource both pass a memory buffer to parseSource, which resets the counters, sizes the
 * limits from the byte count and runs the reader with a handler that is given this XMLConfig.
 * pushNewObjectForTag and popTopObject keep the stack of open elements, while two registries
 * collect objects by ID and IDREF. postProcess links the registries, so it has to follow the last
 * element.
 */
#include "util/XMLConfig.h"

#include "util/DebugLevelSnapshot.h"
#include "util/IllegalStateException.h"
#include "util/IncorrectXMLException.h"
#include "util/PrintLog.h"
#include "util/XMLConfigEntityResolver.h"
#include "util/XMLConfigObjectArena.h"
#include "util/XMLConfigSAXHandler.h"

#include <vemo/xml/XmlUtils.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <boost/core/checked_delete.hpp>

#include <cstdint>
#include <utility>

namespace {

const char* const PARSE_ERROR = "Ausnahmefehler beim Parsen der XML!";

// Keeps the platform initialised from the first reader until the library is
// unloaded, so that a parse does not set it up and tear it down anew (each
// reader's own Initialize / Terminate pair then only counts).
struct PlatformHold {
    PlatformHold() { xercesc::XMLPlatformUtils::Initialize(); }
    ~PlatformHold() { xercesc::XMLPlatformUtils::Terminate(); }
};

// Saturates at SIZE_MAX: dividing the room above the base by the factor first keeps the product
// from wrapping. A text limit of 3 MiB, for a document of 2 MiB, gives 4 + 8 * 3 = 28 MiB.
size_t memoryBudgetFor(size_t textLimit) {
    const size_t room = (SIZE_MAX - XMLConfig::MEMORY_BUDGET_BASE) / XMLConfig::MEMORY_BUDGET_FACTOR;
    return textLimit > room ? SIZE_MAX : XMLConfig::MEMORY_BUDGET_BASE + XMLConfig::MEMORY_BUDGET_FACTOR * textLimit;
}

} // namespace

const unsigned int XMLConfig::ENTITY_EXPANSION_LIMIT;
const unsigned int XMLConfig::MAX_ELEMENT_DEPTH;
const size_t XMLConfig::TEXT_EXPANSION_LIMIT;
const size_t XMLConfig::MEMORY_BUDGET_BASE;
const size_t XMLConfig::MEMORY_BUDGET_FACTOR;

// The platform has to be up before Xerces objects are made, so the security manager and the
// resolver come after the try block.
XMLConfig::XMLConfig() : m_encoding("ISO-8859-15"), m_textLimit(SIZE_MAX), m_textDelivered(0) {
    try {
        // Built once, by the first reader; if its constructor throws, it counts as not built and
        // the next reader tries again.
        static PlatformHold platform;
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& e) {
        throw IllegalStateException(
            vemo::util::getFormattedString(1024, "Initialisierung des XML-Parsers fehlgeschlagen: %s",
                                           vemo::xml::StrX(e.getMessage()).toLatin9().c_str()),
            __FILE__, __LINE__);
    }
    m_securityManager.reset(new xercesc::SecurityManager());
    m_securityManager->setEntityExpansionLimit(ENTITY_EXPANSION_LIMIT);
    m_entityResolver.reset(new XMLConfigEntityResolver());
}

// The helpers used by Xerces go before Terminate explicitly, because members would otherwise be
// destroyed after this body. Resetting m_root gives up this reader's hold alone; a tree whose root
// the caller kept lives on.
XMLConfig::~XMLConfig() {
    m_entityResolver.reset();
    m_securityManager.reset();
    m_memoryManager.reset();
    xercesc::XMLPlatformUtils::Terminate();
    m_root.reset();
    m_openObjects.clear();
    m_idrefRegistry.clear();
    m_idRegistry.clear();
}

// The reader stores plain pointers to the handler, resolver, security manager and memory manager,
// so all four must outlive it. Before the first parse m_memoryManager is empty and the platform's
// default manager serves instead.
boost::shared_ptr<xercesc::SAX2XMLReader> XMLConfig::createSAX2Reader(
    boost::shared_ptr<xercesc::DefaultHandler> handler) {
    VEMOPRINT_TRACE_ENTER("XMLConfig::createSAX2Reader");
    boost::shared_ptr<xercesc::SAX2XMLReader> reader(
        xercesc::XMLReaderFactory::createXMLReader(m_memoryManager ? m_memoryManager.get()
                                                                   : xercesc::XMLPlatformUtils::fgMemoryManager));
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
    // Never load anything from outside the document.
    reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    // Without this the parser would open the system id itself when the entity resolver returns
    // null.
    reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setEntityResolver(m_entityResolver.get());
    reader->setProperty(xercesc::XMLUni::fgXercesSecurityManager, m_securityManager.get());
    reader->setContentHandler(handler.get());
    reader->setErrorHandler(handler.get());
    VEMOPRINT_TRACE_LEAVE("XMLConfig::createSAX2Reader");
    return reader;
}

boost::shared_ptr<xercesc::DefaultHandler> XMLConfig::createDefaultHandler() {
    return boost::shared_ptr<xercesc::DefaultHandler>(new XMLConfigSAXHandler(*this));
}

// operator[] adds an entry or finds the present one, and the assignments overwrite it in place. A
// pointer from findRegistration therefore sees a later registration of the same tag.
void XMLConfig::registerClass(std::string tagName, xmlconfig_allocate_function_t allocate, unsigned int tagId,
                              void* userDatum) {
    TagRegistration& registration = m_tags[tagName];
    registration.allocate = allocate;
    registration.tagId = tagId;
    registration.userDatum = userDatum;
}

XMLConfig::object_ptr_t XMLConfig::parseString(const std::string& xml, const std::string& encoding) {
    VEMOPRINT_TRACE_ENTER("XMLConfig::parse");
    // The conversion only rewrites what stands up to the end of the XML
    // declaration: when that part comes back unchanged, so would the whole
    // text, and the document is parsed where it is.
    std::string converted;
    const std::string* text = &xml;
    // When "?>" stands at offset 19, the first 21 bytes are converted on their own and compared
    // with the first 21 of xml; a result of another length differs too. Without a "?>" the whole
    // text is converted.
    const std::string::size_type declarationEnd = xml.find("?>");
    if (declarationEnd == std::string::npos ||
        vemo::xml::XmlUtils::convertXmlEncoding(m_encoding, xml.substr(0, declarationEnd + 2), encoding)
                .compare(0, std::string::npos, xml, 0, declarationEnd + 2) != 0) {
        converted = vemo::xml::XmlUtils::convertXmlEncoding(m_encoding, xml, encoding);
        text = &converted;
    }
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text->data()), text->size(),
                                      "xmlconfigSample", false);
    source.setCopyBufToStream(false); // the text outlives the parse
    object_ptr_t root = parseSource(source, text->size());
    VEMOPRINT_TRACE_LEAVE("XMLConfig::parse");
    return root;
}

XMLConfig::object_ptr_t XMLConfig::parseInputSource(xercesc::InputSource& source) {
    // Read whole first, so that the limits know the document's size.
    std::string bytes;
    try {
        std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
        XMLByte chunk[16384];
        // A null stream reads as an empty document. The step expression runs after a read of more
        // than 0 bytes, so stream is set there.
        for (XMLSize_t read = stream ? stream->readBytes(chunk, sizeof(chunk)) : 0; read > 0;
             read = stream->readBytes(chunk, sizeof(chunk))) {
            bytes.append(reinterpret_cast<const char*>(chunk), read);
        }
    } catch (const xercesc::XMLException& e) {
        VEMOPRINT_LOGTEXT_FATAL(vemo::xml::StrX(e.getMessage()).toLatin9());
        throw IncorrectXMLException(PARSE_ERROR, __FILE__, __LINE__);
    }
    xercesc::MemBufInputSource buffered(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                        source.getSystemId() != nullptr ? source.getSystemId() : u"", false);
    buffered.setCopyBufToStream(false);
    // An encoding set on the source takes precedence over the XML declaration, so losing it here
    // could change how the bytes are decoded.
    if (source.getEncoding() != nullptr) {
        buffered.setEncoding(source.getEncoding());
    }
    if (source.getPublicId() != nullptr) {
        buffered.setPublicId(source.getPublicId());
    }
    return parseSource(buffered, bytes.size());
}

// The limits and the memory manager have to be set before createSAX2Reader picks the manager up.
// Open objects and the registries are not cleared here, so they must be empty on entry.
XMLConfig::object_ptr_t XMLConfig::parseSource(xercesc::InputSource& source, size_t documentBytes) {
    VEMOPRINT_TRACE_ENTER("XMLConfig::parseInputSource");
    m_root.reset();
    m_limitReason.clear();
    m_textDelivered = 0;
    // Saturates, since a wrapped sum would give a huge document a tiny limit. A document of 2 MiB
    // may deliver 3 * 1024 * 1024 characters.
    m_textLimit = documentBytes > SIZE_MAX - TEXT_EXPANSION_LIMIT ? SIZE_MAX : documentBytes + TEXT_EXPANSION_LIMIT;
    m_memoryManager.reset(new XMLConfigMemoryManager(memoryBudgetFor(m_textLimit)));
    // The objects of this parse share its memory; the reader's hold goes at the end.
    std::unique_ptr<XMLConfigObjectArena, void (*)(XMLConfigObjectArena*)> arena(
        XMLConfigObjectArena::create(), [](XMLConfigObjectArena* held) { held->release(); });
    XMLConfigObjectArena::Scope arenaScope(arena.get());
    // Every element asks for the debug level several times: once is enough.
    const DebugLevelSnapshot debugLevel;
    // OutOfMemoryException and SAXParseException derive from neither XMLException nor
    // std::exception, so each needs its own catch clause. When a clause runs, the reader is
    // destroyed, but m_memoryManager and m_limitReason are members and can still be read.
    try {
        // The reader is declared after the handler, so it goes first.
        boost::shared_ptr<xercesc::DefaultHandler> handler = createDefaultHandler();
        boost::shared_ptr<xercesc::SAX2XMLReader> reader = createSAX2Reader(handler);
        reader->parse(source);
    } catch (const xercesc::OutOfMemoryException&) {
        if (m_memoryManager->exhausted()) {
            const std::string reason = vemo::util::getFormattedString(
                512, "Entitaetenexpansion uebersteigt den Speicherrahmen des XML-Parsers von %lu Bytes - Abbruch",
                static_cast<unsigned long>(m_memoryManager->getBudget()));
            VEMOPRINT_LOGTEXT_FATAL(reason);
            throw IncorrectXMLException(reason, __FILE__, __LINE__);
        }
        VEMOPRINT_LOGTEXT_FATAL(std::string("Kein Speicher mehr fuer den XML-Parser"));
        throw IncorrectXMLException(PARSE_ERROR, __FILE__, __LINE__);
    } catch (const xercesc::XMLException& e) {
        VEMOPRINT_LOGTEXT_FATAL(vemo::xml::StrX(e.getMessage()).toLatin9());
        throw IncorrectXMLException(PARSE_ERROR, __FILE__, __LINE__);
    } catch (const xercesc::SAXParseException& e) {
        VEMOPRINT_LOGTEXT_FATAL(vemo::xml::StrX(e.getMessage()).toLatin9());
        throw IncorrectXMLException(PARSE_ERROR, __FILE__, __LINE__);
    } catch (const std::exception& e) {
        if (!m_limitReason.empty()) {
            VEMOPRINT_LOGTEXT_FATAL(m_limitReason);
            throw IncorrectXMLException(m_limitReason, __FILE__, __LINE__);
        }
        VEMOPRINT_LOGTEXT_FATAL(std::string(e.what()));
        throw IncorrectXMLException(PARSE_ERROR, __FILE__, __LINE__, e);
    } catch (...) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Unexpected Exception"));
        throw IncorrectXMLException("Unbekannter Ausnahmefehler beim Parsen der XML!", __FILE__, __LINE__);
    }
    // Stands outside the try block, so the exception for an unresolved IDREF reaches the caller
    // with its own reason.
    postProcess();
    VEMOPRINT_TRACE_LEAVE("XMLConfig::parseInputSource");
    return m_root;
}

void XMLConfig::refuseTextExpansion() {
    refuseDocument(vemo::util::getFormattedString(
        512, "Text und Attributwerte der XML uebersteigen die Dokumentgroesse um mehr als %lu Zeichen - Abbruch",
        static_cast<unsigned long>(TEXT_EXPANSION_LIMIT)));
}

// The reason is stored as well as thrown, because parseSource catches the exception as a
// std::exception and recognises a broken limit by m_limitReason.
void XMLConfig::refuseDocument(const std::string& reason) {
    m_limitReason = reason;
    throw IncorrectXMLException(reason, __FILE__, __LINE__);
}

const XMLConfig::TagRegistration* XMLConfig::findRegistration(const std::string& tagName) const {
    // Entries are never erased, and the map's nodes never move.
    std::unordered_map<std::string, TagRegistration>::const_iterator tag = m_tags.find(tagName);
    return tag == m_tags.end() ? nullptr : &tag->second;
}

XMLConfig::object_ptr_t XMLConfig::pushNewObjectForTag(std::string& tagName) {
    return pushNewObjectForTag(tagName, findRegistration(tagName));
}

// Creates one object and pushes it. A missing registration or a null from the allocate function
// throws IllegalStateException, which parseSource turns into an IncorrectXMLException with it as
// the cause.
XMLConfig::object_ptr_t& XMLConfig::pushNewObjectForTag(std::string& tagName, const TagRegistration* found) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfig::pushNewObjectFor");
    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "Intepreting tag: %s", tagName.c_str());
    // The size counts the elements already open: with 255 open the new one becomes level 256 and
    // passes, with 256 open it is refused before its object is allocated.
    if (m_openObjects.size() >= MAX_ELEMENT_DEPTH) {
        refuseDocument(vemo::util::getFormattedString(
            256, "Seitenbeschreibung ist tiefer als %u Ebenen verschachtelt - Abbruch", MAX_ELEMENT_DEPTH));
    }
    if (found == nullptr || found->allocate == nullptr) {
        const std::string reason = vemo::util::getFormattedString(1024, "Unable to find Objekt for tag: %s", tagName.c_str());
        VEMOPRINT_LOGTEXT_FATAL(reason);
        throw IllegalStateException(reason, __FILE__, __LINE__);
    }
    const TagRegistration registration = *found; // the allocate function may register tags
    // Owned by the shared pointer from the start: an object is never put into a BaseIntrusivePtr.
    XMLConfigObject* created = registration.allocate(tagName, registration.userDatum);
    object_ptr_t object;
    // If allocating the count throws, shared_ptr runs the deleter on created, so the object is not
    // leaked. A null skips this block and is refused below.
    if (created != nullptr) {
        // The count lives in the memory of the parse, as the object does.
        object_ptr_t(created, boost::checked_deleter<XMLConfigObject>(),
                     XMLConfigObjectArena::Allocator<XMLConfigObject>())
            .swap(object);
    }
    if (!object) {
        const std::string reason =
            vemo::util::getFormattedString(1024, "Allocation of object failed for tag name: %s", tagName.c_str());
        VEMOPRINT_LOGTEXT_FATAL(reason);
        throw IllegalStateException(reason, __FILE__, __LINE__);
    }
    object->setTagId(registration.tagId);
    object->setXMLConfigInstance(this);
    // The first object pushed after parseSource emptied m_root becomes the root. This has to
    // precede the move below, which leaves object empty.
    if (!m_root) {
        m_root = object;
    }
    m_openObjects.push_back(std::move(object));
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfig::pushNewObjectFor");
    return m_openObjects.back();
}

// Swapping hands the stack's hold over without touching the count. If nothing else holds the
// object, it ends with the returned pointer.
XMLConfig::object_ptr_t XMLConfig::popTopObject() {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "popTopObject");
    object_ptr_t top;
    if (!m_openObjects.empty()) {
        top.swap(m_openObjects.back());
        m_openObjects.pop_back();
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "popTopObject");
    return top;
}

// The first object with an ID keeps it; a later one is noted at debug level and ignored, so IDREFs
// resolve to the first.
void XMLConfig::registerObjectForID(std::string& id, object_ptr_t& object) {
    VEMOPRINT_TRACE_ENTER("XMLConfig::registerID");
    std::map<std::string, object_ptr_t>::iterator slot = m_idRegistry.lower_bound(id);
    if (slot != m_idRegistry.end() && slot->first == id) {
        VEMOPRINT_LOG_DEBUG(1024, "Tried to register an object for an id=%s but this id is already in use",
                            id.c_str());
    } else {
        m_idRegistry.emplace_hint(slot, id, object);
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfig::registerID");
}

void XMLConfig::registerObjectForIDREF(std::string& idref, object_ptr_t& object) {
    VEMOPRINT_TRACE_ENTER("registerObjectForIDREF");
    // Creates the list on the first use of idref. Adding at the front makes postProcess visit the
    // objects in the reverse order of their registration.
    m_idrefRegistry[idref].push_front(object);
    VEMOPRINT_TRACE_LEAVE("registerObjectForIDREF");
}

// Matched IDREFs are erased during the merge, so what remains in the map has no ID. With IDs a and
// c and IDREFs b and c, a matches nothing; c skips b, links its objects and is erased; b remains
// and the function throws. IDs without IDREFs are no error.
void XMLConfig::postProcess() {
    VEMOPRINT_TRACE_ENTER("postProcess");
    // Both registries are sorted alike: one pass over the two pairs each ID
    // with its IDREFs, in the order of the IDs.
    std::map<std::string, object_list_t>::iterator refs = m_idrefRegistry.begin();
    for (std::map<std::string, object_ptr_t>::const_iterator id = m_idRegistry.begin();
         id != m_idRegistry.end() && refs != m_idrefRegistry.end(); ++id) {
        while (refs != m_idrefRegistry.end() && refs->first < id->first) {
            ++refs;
        }
        if (refs == m_idrefRegistry.end() || refs->first != id->first) {
            continue;
        }
        for (object_list_t::const_iterator it = refs->second.begin(); it != refs->second.end(); ++it) {
            (*it)->addReference(id->second);
        }
        refs = m_idrefRegistry.erase(refs);
    }
    m_idRegistry.clear();
    if (!m_idrefRegistry.empty()) {
        throw IncorrectXMLException("XML fragment contains IDREFs with no related IDs", __FILE__, __LINE__);
    }
    VEMOPRINT_TRACE_LEAVE("postProcess");
}

// Walks the tree with a list as stack instead of recursion. Children go to the front one after
// another, so the last is logged first: a root with children A and B gives the root, B with
// everything below it, then A. Without a root the loop does not run.
void XMLConfig::simpleDump() {
    VEMOPRINT_TRACE_ENTER("XMLConfig::simpleDump");
    std::list<std::pair<XMLConfigObject*, int> > stack;
    if (m_root) {
        stack.push_front(std::make_pair(m_root.get(), 0));
    }
    while (!stack.empty()) {
        std::pair<XMLConfigObject*, int> current = stack.front();
        stack.pop_front();
        VEMOPRINT_LOGTEXT_INFO(std::string(static_cast<size_t>(current.second), '\t') + current.first->getTagname());
        XMLConfigObject::xmlconfig_object_list_t& children = current.first->getChildren();
        for (XMLConfigObject::xmlconfig_object_list_t::const_iterator it = children.begin(); it != children.end();
             ++it) {
            if (*it) {
                stack.push_front(std::make_pair(it->get(), current.second + 1));
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("XMLConfig::simpleDump");
}
