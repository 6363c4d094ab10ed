#include "util/PrimitiveMapEntry.h"

#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

#include <utility>

PrimitiveMapEntry::PrimitiveMapEntry(std::string name, std::string value)
    : PrimitiveMapEntry(std::move(name), std::move(value), false) {}

PrimitiveMapEntry::PrimitiveMapEntry(std::string name, std::string value, bool literal)
    : AbstractMapEntry(std::move(name), TYPE_STRING), m_number(0), m_string(std::move(value)),
      m_zeichen(literal ? LITERAL : 0) {
    if (!literal && m_string.find("${") != std::string::npos) {
        m_zeichen |= HAT_VERWEIS;
    }
}

PrimitiveMapEntry::PrimitiveMapEntry(std::string name, int value)
    : AbstractMapEntry(std::move(name), TYPE_INT), m_number(static_cast<uint32_t>(value)), m_zeichen(0) {}

PrimitiveMapEntry::PrimitiveMapEntry(std::string name, unsigned value)
    : AbstractMapEntry(std::move(name), TYPE_UNSIGNED), m_number(value), m_zeichen(0) {}

PrimitiveMapEntry::~PrimitiveMapEntry() {}

std::ostream& PrimitiveMapEntry::dump(std::ostream& out) const {
    dumpHeader(out, "PrimitiveMapEntry");
    out << "Name: " << getName() << ", Type: " << static_cast<int>(getType()) << "Value: >>";
    switch (getType()) {
    case TYPE_INT:
        out << static_cast<int32_t>(m_number);
        break;
    case TYPE_UNSIGNED:
        out << m_number;
        break;
    case TYPE_STRING:
        out << m_string;
        break;
    default:
        out << "UNKNOWN!!";
        break;
    }
    out << "<<" << std::endl;
    return out;
}

void PrimitiveMapEntry::getValue(std::string& out) const {
    if (getType() != TYPE_STRING) {
        throw IllegalStateException(
            vemo::util::getFormattedString(MAX_LEN_FORMAT_CONTEXT_ENTRY_NAME + 100,
                                           "Entry \"%s\" is not of type STRING. Type is: %d", getName().c_str(),
                                           static_cast<int>(getType())),
            __FILE__, __LINE__);
    }
    out = m_string;
}

void PrimitiveMapEntry::getValue(int& out) const {
    if (getType() != TYPE_INT) {
        throw IllegalStateException(
            vemo::util::getFormattedString(MAX_LEN_FORMAT_CONTEXT_ENTRY_NAME + 100,
                                           "Entry \"%s\" is not of type INT. Type is: %d", getName().c_str(),
                                           static_cast<int>(getType())),
            __FILE__, __LINE__);
    }
    out = static_cast<int32_t>(m_number);
}

void PrimitiveMapEntry::getValue(unsigned& out) const {
    if (getType() != TYPE_UNSIGNED) {
        throw IllegalStateException(
            vemo::util::getFormattedString(MAX_LEN_FORMAT_CONTEXT_ENTRY_NAME + 100,
                                           "Entry \"%s\" is not of type UNSIGNED. Type is: %d", getName().c_str(),
                                           static_cast<int>(getType())),
            __FILE__, __LINE__);
    }
    out = m_number;
}
