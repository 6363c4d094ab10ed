/*
 * Gives read access to an item's typed properties: as text by name, one by one through an
 * iterator, or as a whole map. All three work on one shared map, which may be absent and is then
 * treated as empty. Comparison goes by the id alone, and dump combines the iterator with the text
 * conversion to list the content.
 */
#include "data/AbstractDataItem.h"

#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

using vemo::util::FeldFormatPtr;
using vemo::util::VemoTypedMap;

namespace {
// Static, because getProperties returns a reference that must outlive the call; a local map would
// leave it dangling.
const VemoTypedMap& emptyProperties() {
    static const VemoTypedMap empty;
    return empty;
}
} // namespace

// Holding its own share of the map keeps m_position valid after the item is gone. Without a map
// the position is not set, so hasNext has to test the pointer first.
AbstractDataItem::PropertyInfoIterator::PropertyInfoIterator(const PropertyMapPtr& properties)
    : m_properties(properties) {
    if (m_properties) {
        m_position = m_properties->begin();
    }
}

AbstractDataItem::PropertyInfoIterator::~PropertyInfoIterator() {}

bool AbstractDataItem::PropertyInfoIterator::hasNext() { return m_properties && m_position != m_properties->end(); }

AbstractDataItem::PropertyInfo AbstractDataItem::PropertyInfoIterator::getNext() {
    if (!hasNext()) {
        throw IllegalStateException("You must check 'hasNext()' before calling 'getNext()'", __FILE__, __LINE__);
    }
    // The name is copied, but the entry is a pointer into the map, so it must not be used once the
    // map is gone.
    PropertyInfo info(m_position->first, &m_position->second);
    ++m_position;
    return info;
}

AbstractDataItem::AbstractDataItem(BaseIntrusivePtr<DataItemId> id) : m_id(id) {}

AbstractDataItem::~AbstractDataItem() {}

BaseIntrusivePtr<DataItemId> AbstractDataItem::getId() const { return m_id; }

bool AbstractDataItem::getPropertyAsString(const std::string& name, std::string& out) {
    const VemoTypedMap& properties = getProperties();
    if (!properties.containsKey(name)) {
        return false;
    }
    std::string text;
    int intValue = 0;
    unsigned unsignedValue = 0;
    FeldFormatPtr format;
    // The first type that matches decides. The field format is probed just to keep it out of the
    // warning branch; it leaves the text empty, yet the result is still true because the property
    // exists.
    if (properties.get(name, text)) {
        // stored text
    } else if (properties.get(name, intValue)) {
        text = vemo::util::int2String(intValue);
    } else if (properties.get(name, unsignedValue)) {
        text = vemo::util::unsigned2String(unsignedValue);
    } else if (properties.get(name, format)) {
        // no text form, deliberately silent
    } else {
        VEMOPRINT_LOG_WARN(1024, "Property kann nicht in String umgewandelt werden: %s", name.c_str());
    }
    out = text;
    return true;
}

bool AbstractDataItem::isEqualTo(const AbstractDataItem* other) const {
    // Tested before the ids, so an item without an id still equals itself, while it equals no
    // other item.
    if (other == this) {
        return true;
    }
    if (other == nullptr || m_id.isNull()) {
        return false;
    }
    return m_id->isEqual(other->m_id.get());
}

std::ostream& AbstractDataItem::dump(std::ostream& out) {
    dumpHeader(out, "AbstractDataItem");
    PropertyInfoIterator* rawIterator = nullptr;
    getPropertyInfoIterator(&rawIterator);
    // Takes over the new iterator at once, so it is released on both ways out of the method.
    BaseIntrusivePtr<PropertyInfoIterator> iterator(rawIterator);
    if (iterator.isNull()) {
        out << "Fehler: auf die Properties kann nicht zugegriffen werden" << std::endl;
        return out;
    }
    while (iterator->hasNext()) {
        PropertyInfo info = iterator->getNext();
        std::string text;
        getPropertyAsString(info.first, text);
        out << "\t" << info.first << "{" << info.second->getTypeName() << "}"
            << ":\t" << text << std::endl;
    }
    return out;
}

const VemoTypedMap& AbstractDataItem::getProperties() const { return m_properties ? *m_properties : emptyProperties(); }
