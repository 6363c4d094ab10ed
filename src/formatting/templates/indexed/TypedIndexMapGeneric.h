// Index map over one key type T (int, unsigned int or std::string): the child
// instances by key value and the key values under which an instance was filed
// (header only).
//
// Contract: as TypedIndexMap. Values are ordered by T's order (strings byte
// by byte, a prefix first). A view requested for a value makes its child map
// but does not list the value. Subclasses name the key type's letter
// (keyType) and the trace of getInstances.
#pragma once

#include "data/AbstractDataItem.h"
#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"
#include "formatting/templates/indexed/TypedIndexMap.h"
#include "util/PrintLog.h"

#include <list>
#include <map>
#include <string>

// Two maps share the key T: instances holds the children, keyValues the values that getKeys
// reports. addInstance runs through getKeyValue and addMapping and writes both, while
// getInstanceMap touches only instances. T is tied to a member of the key solely in valueOf and
// store, so a further key type needs its own specialisation of both.
template <class T>
class TypedIndexMapGeneric : public vemo::print::formatting::templates::indexed::TypedIndexMap {
public:
    typedef vemo::print::formatting::templates::indexed::FormatTemplateAbstract template_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract group_instance_t;
    typedef vemo::print::formatting::templates::indexed::_index_key_value_t key_value_t;
    typedef std::map<T, instance_map_t> value_map_t;
    typedef std::map<T, key_value_t> key_map_t;

    // propertyName is declared before indexFeature and so is initialised first; it therefore reads
    // the parameter, not the member. A null feature gives an empty property name.
    explicit TypedIndexMapGeneric(BaseIntrusivePtr<FormatTemplateIndexFeature> feature)
        : propertyName(feature ? feature->getName() : std::string()), indexFeature(feature) {}
    ~TypedIndexMapGeneric() override {}

    void addInstance(BaseIntrusivePtr<instance_t> instance, BaseIntrusivePtr<AbstractDataItem> item) override {
        key_value_t key;
        // getKeyValue has already logged the reason, so the instance is dropped here without a
        // second message.
        if (!getKeyValue(item, key)) {
            return;
        }
        addMapping(valueOf(key), instance, key, item);
    }

    bool getKeyValue(BaseIntrusivePtr<AbstractDataItem> item, key_value_t& key) override {
        T value = T();
        // The null test comes first, so a null item ends in the same warning as an item without
        // the property. key is left untouched in both cases.
        if (!item || !item->getProperties().get<T>(propertyName, value)) {
            VEMOPRINT_LOG_WARN(1024,
                               "Gegebenes Feld mit id=\"%s\" enthaelt nicht die Eigenschaft \"%s\" - wird ignoriert! ",
                               FormatTemplate_getDataItemIdText(item.get()).c_str(), propertyName.c_str());
            return false;
        }
        store(value, key);
        return true;
    }

    BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() override { return indexFeature; }

    bool getInstance(const std::string& id, BaseIntrusivePtr<AbstractDataItem> item,
                     BaseIntrusivePtr<instance_t>& out) override {
        key_value_t key;
        if (!getKeyValue(item, key)) {
            return false;
        }
        // find is used instead of operator[], so asking for an unknown value adds no empty child
        // map. out is written only when both the value and the id are found.
        typename value_map_t::const_iterator children = instances.find(valueOf(key));
        if (children == instances.end()) {
            return false;
        }
        instance_map_t::const_iterator it = children->second.find(id);
        if (it == children->second.end()) {
            return false;
        }
        out = it->second;
        return true;
    }

    void getKeys(std::list<key_value_t>& list) override {
        // Old content of the caller's list is discarded. The map order decides the result: int
        // values filed as 10, 2 come out as 2, 10, but the strings "10" and "2" come out as "10",
        // "2".
        list.clear();
        for (typename key_map_t::const_iterator it = keyValues.begin(); it != keyValues.end(); ++it) {
            list.push_back(it->second);
        }
    }

    // Files one instance and registers its value. Filing ids "a" and "b" under 5 gives one child
    // map with two entries and a single entry in keyValues; filing "a" under 5 again replaces the
    // first "a". value and key must carry the same value, since the map position comes from value
    // and the stored entry from key; addInstance ensures this by taking value out of key.
    void addMapping(const T& value, BaseIntrusivePtr<instance_t>& instance, key_value_t& key,
                    BaseIntrusivePtr<AbstractDataItem>& item) {
        instance_map_t& children = instances[value];
        key_value_t& stored = keyValues[value];
        stored.type = key.type;
        // store also sets the type that belongs to T, so the stored entry has a matching type
        // whatever key.type held.
        store(valueOf(key), stored);
        // Both map entries exist by now, so a null instance still leaves its value listed by
        // getKeys, with no child added.
        if (!instance) {
            return;
        }
        const std::string id = instance->getId();
        instance_map_t::iterator it = children.find(id);
        if (it != children.end()) {
            VEMOPRINT_LOG_WARN(1024,
                               "Ein Element mit ID=\"%s\" existiert bereits im Index - vorhandenes Element wird "
                               "ueberschrieben!",
                               FormatTemplate_getDataItemIdText(item.get()).c_str());
            // The entry is overwritten in place, so the last instance filed under an id wins and
            // the map gives up its reference to the earlier one.
            it->second = instance;
            return;
        }
        children.insert(std::make_pair(id, instance));
    }

    bool getInstanceMap(const std::string& templateId, template_t* templ, const T& value, const key_value_t& key,
                        BaseIntrusivePtr<group_instance_t>& out) {
        // operator[] creates an empty child map for a new value, so the view has an address to
        // point to. Inserting other values into a std::map does not move this one, and a later
        // addMapping for the same value fills this very map.
        instance_map_t& children = instances[value];
        out = new FormatTemplateInstanceGroupIndexedMap(templateId, templ, &children, key, this);
        return true;
    }

    const value_map_t& getValueMap() const { return instances; }

protected:
    // The key's member of type T.
    static const T& valueOf(const key_value_t& key);
    // Writes value into the matching member of key and sets its type.
    static void store(const T& value, key_value_t& key);

    // Child instances by key value, then by instance id. It can hold values that keyValues lacks,
    // namely those requested only through getInstanceMap.
    value_map_t instances;
    // One typed key for each value that went through addMapping; getKeys copies from here.
    key_map_t keyValues;
    std::string propertyName;
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
};

// A full specialisation is an ordinary function, so it needs inline to be defined in a header that
// several sources include.
template <>
inline const int& TypedIndexMapGeneric<int>::valueOf(const key_value_t& key) {
    return key.intValue;
}
template <>
inline const unsigned int& TypedIndexMapGeneric<unsigned int>::valueOf(const key_value_t& key) {
    return key.unsignedValue;
}
template <>
inline const std::string& TypedIndexMapGeneric<std::string>::valueOf(const key_value_t& key) {
    return key.stringValue;
}
// Only the member for T and the type change: storing 7 sets intValue to 7 and leaves unsignedValue
// and stringValue as they were.
template <>
inline void TypedIndexMapGeneric<int>::store(const int& value, key_value_t& key) {
    key.intValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_INT;
}
template <>
inline void TypedIndexMapGeneric<unsigned int>::store(const unsigned int& value, key_value_t& key) {
    key.unsignedValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_UNSIGNED;
}
template <>
inline void TypedIndexMapGeneric<std::string>::store(const std::string& value, key_value_t& key) {
    key.stringValue = value;
    key.type = VEMO_PRINT_BASIC_TYPE_STRING;
}
