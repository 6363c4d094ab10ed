#include "util/XMLConfigSAXHandler.h"

#include "util/PrintLog.h"
#include "util/PrintXMLUtil.h"
#include "util/XMLConfig.h"

#include <vemo/util/StringUtils.h>
#include <vemo/xml/XmlUtils.h>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include <utility>

const char* XMLConfigSAXHandler::ATTRIBUTE_NAME_ID = "ID";
const char* XMLConfigSAXHandler::ATTRIBUTE_NAME_IDREF = "IDREF";

namespace {

const char16_t* const TEXT_TRIM_CHARACTERS_16 = u" \t\r\n";

// name upper-cased (a-z only) equals upperName.
bool equalsUpperCased(const std::string& name, const std::string& upperName) {
    if (name.size() != upperName.size()) {
        return false;
    }
    for (std::string::size_type i = 0; i < name.size(); ++i) {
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

} // namespace

XMLConfigSAXHandler::XMLConfigSAXHandler(XMLConfig& reader)
    : m_reader(reader), m_idAttributeName(ATTRIBUTE_NAME_ID != nullptr ? ATTRIBUTE_NAME_ID : ""),
      m_idrefAttributeName(ATTRIBUTE_NAME_IDREF != nullptr ? ATTRIBUTE_NAME_IDREF : ""), m_textSeen(false) {}

XMLConfigSAXHandler::~XMLConfigSAXHandler() {}

void XMLConfigSAXHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Collected until the next element event, then trimmed as one run.
    m_reader.countDeliveredText(length);
    m_pendingCharacters.append(chars, length);
}

void XMLConfigSAXHandler::flushCharacters() {
    if (m_pendingCharacters.empty()) {
        return;
    }
    // The trimmed characters are ASCII and the conversion maps nothing else
    // onto them, so the run is trimmed before it is converted.
    const std::u16string::size_type first = m_pendingCharacters.find_first_not_of(TEXT_TRIM_CHARACTERS_16);
    if (first != std::u16string::npos) {
        const std::u16string::size_type last = m_pendingCharacters.find_last_not_of(TEXT_TRIM_CHARACTERS_16);
        m_pendingCharacters.resize(last + 1);
        std::string piece = PrintXMLUtil::XercesCHToInternalString(m_pendingCharacters.c_str() + first);
        if (m_text.empty()) {
            m_text.swap(piece);
        } else {
            m_text += piece;
        }
        m_textSeen = true;
    }
    m_pendingCharacters.clear();
}

void XMLConfigSAXHandler::startElement(const XMLCh* const /*uri*/, const XMLCh* const /*localname*/,
                                       const XMLCh* const qname, const xercesc::Attributes& attributes) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "XMLConfigSAXHandler::startElement");
    flushCharacters();
    m_savedTexts.push_back(std::string());
    m_savedTexts.back().swap(m_text);
    m_savedFlags.push_back(m_textSeen);
    m_textSeen = false;

    std::string name = PrintXMLUtil::XercesCHToInternalString(qname);
    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "Element erhalten: %s", name.c_str());

    XMLConfig::object_ptr_t object = m_reader.pushNewObjectForTag(name);

    XMLConfigObject::parameter_map_t parameters;
    const XMLSize_t count = attributes.getLength();
    for (XMLSize_t i = 0; i < count; ++i) {
        const XMLCh* rawValue = attributes.getValue(i);
        m_reader.countDeliveredText(xercesc::XMLString::stringLen(rawValue));
        std::string value = PrintXMLUtil::XercesCHToInternalString(rawValue);
        std::string attributeName = PrintXMLUtil::XercesCHToInternalString(attributes.getLocalName(i));
        if (equalsUpperCased(attributeName, m_idrefAttributeName)) {
            m_reader.registerObjectForIDREF(value, object);
        } else if (equalsUpperCased(attributeName, m_idAttributeName)) {
            m_reader.registerObjectForID(value, object);
            object->setId(value);
        } else {
            parameters.emplace(std::move(attributeName), std::move(value));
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
    if (top && m_textSeen) {
        top->setText(m_text);
    }
    XMLConfig::object_ptr_t popped = m_reader.popTopObject();
    XMLConfigObject* parent = m_reader.getTopObject();
    if (parent && popped) {
        parent->addChild(popped);
    }
    if (!m_savedTexts.empty()) {
        m_text.swap(m_savedTexts.back());
        m_savedTexts.pop_back();
    } else {
        m_text.clear();
    }
    if (!m_savedFlags.empty()) {
        m_textSeen = m_savedFlags.back();
        m_savedFlags.pop_back();
    } else {
        m_textSeen = false;
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "XMLConfigSAXHandler::endElement");
}

void XMLConfigSAXHandler::error(const xercesc::SAXParseException& exception) {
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
}

void XMLConfigSAXHandler::setAttributeNameForIDREF(std::string& name) {
    m_idrefAttributeName = name;
}
