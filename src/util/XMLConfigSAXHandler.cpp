/*
 * Turns the SAX2 events of one parse into a tree of configuration objects on the reader's stack. A
 * start event flushes the text gathered so far, opens a text slot one level deeper, pushes a new
 * object and gives it its attributes. An end event flushes again, stores the joined text, pops the
 * object and adds it to the one below. m_depth must therefore move in step with the reader's
 * stack, and each flush must come before m_depth changes. Names go through a cache searched by
 * content, with a small table indexed by address and first characters in front of it.
 */
#include "util/XMLConfigSAXHandler.h"

#include "util/PrintLog.h"
#include "util/PrintXMLUtil.h"
#include "util/XMLConfig.h"

#include <vemo/util/StringUtils.h>
#include <vemo/xml/XmlUtils.h>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cstdint>
#include <utility>

const char* XMLConfigSAXHandler::ATTRIBUTE_NAME_ID = "ID";
const char* XMLConfigSAXHandler::ATTRIBUTE_NAME_IDREF = "IDREF";

namespace {

// One of the characters trimmed from text: " \t\r\n".
bool isTrimmed(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Element and attribute names converted once per parse: a document uses a
// few dozen; past MAX_CACHED_NAMES (at most half the slots) names are
// converted each time.
const size_t NAME_SLOTS = 1024;
const size_t MAX_CACHED_NAMES = 512;

// name upper-cased (a-z only) equals upperName.
bool equalsUpperCased(const std::string& name, const std::string& upperName) {
    if (name.size() != upperName.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < name.size(); ++i) {
        // Folding applies to name alone; upperName is compared as it stands and so has to be upper
        // case already. With upperName "ID", the names "id", "Id" and "ID" match; with upperName
        // "Id" none of them does, because the folded 'D' differs from 'd'.
        char c = name[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != upperName[i]) {
            return false;
        }
    }
    return true;
}

// The trace lines of one text conversion, as the converter writes them; the
// handler converts through a cache and its own buffers instead.
void traceConversion(vemo::logger::Logger* debugLogger) {
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "PrintXMLUtil::XercesCHToInternalString");
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "PrintXMLUtil::XercesCHToInternalString");
}

} // namespace

// The text vectors start with one slot because m_depth is 0 before the first element and
// flushCharacters indexes them without a check. A null name pointer becomes an empty name, which
// no attribute with a non-empty name matches.
XMLConfigSAXHandler::XMLConfigSAXHandler(XMLConfig& reader)
    : m_reader(reader), m_idAttributeName(ATTRIBUTE_NAME_ID != nullptr ? ATTRIBUTE_NAME_ID : ""),
      m_idrefAttributeName(ATTRIBUTE_NAME_IDREF != nullptr ? ATTRIBUTE_NAME_IDREF : ""), m_texts(1),
      m_textSeen(1, false), m_depth(0) {
    // The recent-name array has no initial values of its own; this call sets them before the first
    // lookup reads them.
    clearNames();
}

XMLConfigSAXHandler::~XMLConfigSAXHandler() {}

void XMLConfigSAXHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Collected until the next element event, then trimmed as one run; the
    // blanks that open a run are trimmed anyway (most runs are only those).
    m_reader.countDeliveredText(length);
    XMLSize_t first = 0;
    if (m_pendingCharacters.empty()) {
        while (first < length && isTrimmed(chars[first])) {
            ++first;
        }
    }
    // A piece of blanks alone appends nothing here, so the run stays empty and the next piece is
    // stripped at its front too. Once a run has begun, blanks are kept: the pieces "a" and " b"
    // give "a b".
    m_pendingCharacters.append(chars + first, length - first);
}

// Writes to the slot at m_depth, so it has to run while m_depth still names the element the text
// belongs to. Runs are joined without a separator: in <a>x <b/> y</a> the start of b adds "x" to
// a's slot, the end of a adds "y", and a gets the text "xy".
void XMLConfigSAXHandler::flushCharacters() {
    if (m_pendingCharacters.empty()) {
        return;
    }
    // The trimmed characters are ASCII and the conversion maps nothing else
    // onto them, so the run is trimmed before it is converted.
    const size_t size = m_pendingCharacters.size();
    size_t first = 0;
    while (first < size && isTrimmed(m_pendingCharacters[first])) {
        ++first;
    }
    if (first < size) {
        size_t last = size - 1;
        // Needs no lower bound: the character at first is not a blank, so the loop stops there at
        // the latest.
        while (isTrimmed(m_pendingCharacters[last])) {
            --last;
        }
        // Cutting the tail puts the terminator right behind the last kept character, so the
        // pointer and the length passed on agree.
        m_pendingCharacters.resize(last + 1);
        PrintXMLUtil::appendInternalString(m_texts[m_depth], m_pendingCharacters.c_str() + first, last + 1 - first);
        traceConversion(VEMOPRINT_DEBUG_LOGGER());
        // endElement goes by this flag when it decides whether to call setText.
        m_textSeen[m_depth] = true;
    }
    m_pendingCharacters.clear();
}

// IDREF is tested first, so it wins if both attributes are configured with the same name. The
// result is stored in the cache entries and goes stale when either configured name changes.
XMLConfigSAXHandler::NameKind XMLConfigSAXHandler::kindOf(const std::string& name) const {
    if (equalsUpperCased(name, m_idrefAttributeName)) {
        return NAME_IDREF;
    }
    return equalsUpperCased(name, m_idAttributeName) ? NAME_ID : NAME_OTHER;
}

// The slots and the recent entries hold indexes into m_names, so all three are reset together; an
// index left behind would point at a missing or different name. findName fills the emptied slot
// table with -1 again on its next call.
void XMLConfigSAXHandler::clearNames() {
    m_names.clear();
    m_nameSlots.clear();
    for (RecentName& recent : m_recentNames) {
        recent.text = nullptr;
        recent.index = -1;
    }
}

XMLConfigSAXHandler::CachedName* XMLConfigSAXHandler::lookupName(const XMLCh* text) {
    size_t key = reinterpret_cast<uintptr_t>(text) >> 3;
    // The second character may be read only if the first is not the terminator; for a
    // one-character name it is the terminator itself.
    if (text[0] != 0) {
        key ^= static_cast<size_t>(text[0]) * 31u ^ static_cast<size_t>(text[1]) * 977u;
    }
    // Masking with RECENT_NAMES - 1 gives a valid index because RECENT_NAMES, 128, is a power of
    // two.
    RecentName& recent = m_recentNames[(key ^ (key >> 7)) & (RECENT_NAMES - 1)];
    if (recent.text == text && recent.index >= 0) {
        CachedName& entry = m_names[static_cast<size_t>(recent.index)];
        const size_t length = entry.text.size();
        const XMLCh* known = entry.text.data();
        size_t i = 0;
        // The same address may now hold another name, so the characters decide. Cached names
        // contain no zero, so a shorter text stops the loop at its terminator. A longer one fails
        // the check below: against the known "id", the text "idref" gets to i = 2, where it has
        // 'r' instead of the end.
        while (i < length && text[i] == known[i]) {
            ++i;
        }
        if (i == length && text[length] == 0) {
            return &entry;
        }
    }
    CachedName* found = findName(text);
    if (found != nullptr) {
        recent.text = text;
        // Kept as an index, since adding a name to m_names can move the entries and leave pointers
        // dangling.
        recent.index = static_cast<int>(found - m_names.data());
    }
    return found;
}

XMLConfigSAXHandler::CachedName* XMLConfigSAXHandler::findName(const XMLCh* text) {
    size_t hash = 14695981039346656037ULL;
    size_t length = 0;
    for (; text[length] != 0; ++length) {
        hash = (hash ^ static_cast<size_t>(text[length])) * 1099511628211ULL;
    }
    if (m_nameSlots.empty()) {
        m_nameSlots.assign(NAME_SLOTS, -1);
    }
    const size_t mask = NAME_SLOTS - 1;
    // The probing ends because at least half the slots stay free. Entries are never removed
    // singly, so a free slot proves that the name is not in the table.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int index = m_nameSlots[slot];
        if (index < 0) {
            // Tested only after the search has failed, so names already cached are still found
            // when the cache is full.
            if (m_names.size() >= MAX_CACHED_NAMES) {
                return nullptr;
            }
            CachedName entry;
            entry.hash = hash;
            entry.text.assign(text, length);
            PrintXMLUtil::appendInternalString(entry.name, text, length);
            entry.kind = kindOf(entry.name);
            entry.tag = nullptr;
            // The size before push_back is the index the new entry gets.
            m_nameSlots[slot] = static_cast<int>(m_names.size());
            m_names.push_back(std::move(entry));
            return &m_names.back();
        }
        CachedName& entry = m_names[static_cast<size_t>(index)];
        if (entry.hash == hash && entry.text.size() == length && entry.text.compare(0, length, text, length) == 0) {
            return &entry;
        }
    }
}

void XMLConfigSAXHandler::startElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                                       const XMLCh* const qname, const xercesc::Attributes& attributes) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigSAXHandler::startElement");
    // Text before this tag belongs to the enclosing element, hence the flush before m_depth grows.
    flushCharacters();
    ++m_depth;
    if (m_depth == m_texts.size()) {
        m_texts.emplace_back();
        m_textSeen.push_back(false);
    }
    // The slot may still hold the text of an earlier sibling: in <a><b>x</b><b/></a> the second b
    // finds "x" at index 2.
    m_texts[m_depth].clear();
    m_textSeen[m_depth] = false;

    // The pointer is valid only until a lookup adds another name, so element is not used again
    // once the attribute loop starts.
    CachedName* element = lookupName(qname);
    if (element != nullptr) {
        m_tagName = element->name;
        traceConversion(debugLogger);
        // A tag that is still null is searched for again at its next element.
        if (element->tag == nullptr) {
            element->tag = m_reader.findRegistration(m_tagName);
        }
    } else {
        m_tagName = PrintXMLUtil::XercesCHToInternalString(qname);
    }
    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "Element erhalten: %s", m_tagName.c_str());

    // The top of the reader's open objects: nothing is pushed or popped
    // before this element's attributes are set.
    XMLConfig::object_ptr_t& object =
        m_reader.pushNewObjectForTag(m_tagName, element != nullptr ? element->tag : m_reader.findRegistration(m_tagName));

    XMLConfigObject::parameter_map_t parameters;
    const XMLSize_t count = attributes.getLength();
    for (XMLSize_t i = 0; i < count; ++i) {
        const XMLCh* rawValue = attributes.getValue(i);
        const XMLSize_t valueLength = xercesc::XMLString::stringLen(rawValue);
        m_reader.countDeliveredText(valueLength);
        std::string value;
        PrintXMLUtil::appendInternalString(value, rawValue, valueLength);
        traceConversion(debugLogger);
        // Attributes go by their local name, whereas the element went by its qualified name. Both
        // share one cache; the kind matters for attributes alone.
        const XMLCh* rawName = attributes.getLocalName(i);
        const CachedName* cached = lookupName(rawName);
        std::string uncachedName;
        if (cached == nullptr) {
            uncachedName = PrintXMLUtil::XercesCHToInternalString(rawName);
        } else {
            traceConversion(debugLogger);
        }
        const NameKind kind = cached != nullptr ? cached->kind : kindOf(uncachedName);
        // ID and IDREF attributes are registered with the reader and do not enter the object's
        // parameters.
        if (kind == NAME_IDREF) {
            m_reader.registerObjectForIDREF(value, object);
        } else if (kind == NAME_ID) {
            m_reader.registerObjectForID(value, object);
            object->setId(value);
        } else if (cached != nullptr) {
            // Attributes often come in name order: then the new one goes last at one comparison.
            parameters.emplace_hint(parameters.end(), cached->name, std::move(value));
        } else {
            parameters.emplace(std::move(uncachedName), std::move(value));
        }
    }
    object->setParameters(std::move(parameters));
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigSAXHandler::startElement");
}

void XMLConfigSAXHandler::endElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                                     const XMLCh* const /*qname*/) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigSAXHandler::endElement");
    flushCharacters();
    XMLConfigObject* top = m_reader.getTopObject();
    if (top && m_textSeen[m_depth]) {
        top->setText(m_texts[m_depth]);
    }
    // The parent is the top object only after the pop. The outermost element finds no parent and
    // is not added to anything here.
    XMLConfig::object_ptr_t popped = m_reader.popTopObject();
    XMLConfigObject* parent = m_reader.getTopObject();
    if (parent && popped) {
        parent->addChild(popped);
    }
    if (m_depth > 0) {
        --m_depth;
    } else {
        // An end without an open element leaves m_depth at 0 instead of wrapping round. Slot 0 is
        // emptied here because startElement clears only the deeper ones.
        m_texts[0].clear();
        m_textSeen[0] = false;
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigSAXHandler::endElement");
}

void XMLConfigSAXHandler::error(const xercesc::SAXParseException& exception) {
    // Logs and returns, so the parse can go on. The cast makes the line number fit %u, as its own
    // type can be wider.
    VEMOPRINT_LOG_ERROR(1024, "Got a SAX exception in line %u, message: %s",
                        static_cast<unsigned>(exception.getLineNumber()),
                        vemo::xml::StrX(exception.getMessage()).toLatin9().c_str());
}

std::string XMLConfigSAXHandler::getAttributeNameForID() {
    return m_idAttributeName;
}

std::string XMLConfigSAXHandler::getAttributeNameForIDREF() {
    return m_idrefAttributeName;
}

void XMLConfigSAXHandler::setAttributeNameForID(std::string& name) {
    m_idAttributeName = name;
    // The cached kinds were worked out with the old name. Names looked up from now on are
    // classified anew; attributes already handled keep their treatment.
    clearNames();
}

void XMLConfigSAXHandler::setAttributeNameForIDREF(std::string& name) {
    m_idrefAttributeName = name;
    clearNames();
}
