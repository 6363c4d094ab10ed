// One unit of input for the formatting engine: an id and named, typed
// properties held in a host typed map.
//
// Contract:
// - The property map is shared (not copied) with whoever built it and with
//   property iterators; it goes with its last share.
// - getPropertyInfoIterator stores a new iterator (count 0) that the caller
//   owns; it stays valid after the item is gone. Call hasNext() before
//   getNext(); getNext() past the end throws IllegalStateException.
// - getProperties() is the read-only map (an empty one when the item has none).
// - Items are equal when their ids are equal; properties are not compared.
#pragma once

#include "data/DataItemId.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BasicIterator.h"

#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <ostream>
#include <string>
#include <utility>

class AbstractDataItem : public BaseObject {
public:
    typedef boost::shared_ptr<vemo::util::VemoTypedMap> PropertyMapPtr;
    typedef std::pair<std::string, const vemo::util::VemoTypedMapEntry*> PropertyInfo;

    class PropertyInfoIterator : public BasicIterator<PropertyInfo> {
    public:
        explicit PropertyInfoIterator(const PropertyMapPtr& properties);
        ~PropertyInfoIterator() override;
        bool hasNext() override;
        PropertyInfo getNext() override;

    private:
        PropertyMapPtr m_properties;
        vemo::util::VemoTypedMap::const_iterator m_position;
    };

    explicit AbstractDataItem(BaseIntrusivePtr<DataItemId> id);
    ~AbstractDataItem() override;

    virtual BaseIntrusivePtr<DataItemId> getId() const;
    // False (out untouched) when the property is missing; otherwise its text
    // ("" for a field format, and for bool with a WARN line).
    virtual bool getPropertyAsString(const std::string& name, std::string& out);
    virtual void getPropertyInfoIterator(PropertyInfoIterator** out) = 0;
    virtual bool hasProperty(const std::string& name) = 0;
    virtual bool isEqualTo(const AbstractDataItem* other) const;
    // Header and the property listing.
    using BaseObject::dump;
    virtual std::ostream& dump(std::ostream& out);

    const vemo::util::VemoTypedMap& getProperties() const;

protected:
    PropertyMapPtr m_properties;
    BaseIntrusivePtr<DataItemId> m_id;
};
