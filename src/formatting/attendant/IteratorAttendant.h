// Base of the observers that the renderer calls around every template
// instance it renders.
//
// Contract: the renderer calls beginInstance before an instance and
// endInstance after it, on every installed attendant in installation order.
// The attendant classifies the instance (its kind, the tag id of its
// template's element and, for indexed blocks, the wrapped tag id and the
// index key) and calls at most one of the 22 hooks, all empty here.
// Inconsistent instances throw (IllegalStateException or
// IllegalArgumentException); no hook is called then. The DataField handed to
// a field hook lives for that call only: keep a reference of your own.
// Created by class name with count 0 and shared through BaseIntrusivePtr;
// keeps no state between calls.
#pragma once

#include "data/DataItemDataFieldFactory.h"
#include "util/PrintUtil.h"
#include "util/XMLConfigComponent.h"

#include <string>

class DataField;
class FormatState;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {
class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceField;
class FormatTemplateInstanceGroupAbstract;
class _index_key_value_t;
} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo

class IteratorAttendant : public XMLConfigComponent {
public:
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceField field_instance_t;
    typedef vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract group_instance_t;
    typedef vemo::print::formatting::templates::indexed::_index_key_value_t index_key_value_t;

    enum call_mode_t : int32_t { CALL_MODE_BEGIN = 1, CALL_MODE_END = 2 };

    // Index key handed to the indexed-block hooks; the type names the member
    // that carries the key.
    struct index_key_t {
        index_key_t() : intValue(0), unsignedValue(0), stringValue(), type(VEMO_PRINT_BASIC_TYPE_INVALID) {}
        int intValue;
        unsigned int unsignedValue;
        std::string stringValue;
        vemo_print_basic_type_id_t type;
    };

    IteratorAttendant();
    ~IteratorAttendant() override;

    virtual void beginIteration(FormatState* state, group_instance_t* instance);
    virtual void endIteration(FormatState* state, group_instance_t* instance);
    virtual void beginBlock(FormatState* state, group_instance_t* instance);
    virtual void endBlock(FormatState* state, group_instance_t* instance);
    virtual void beginField(FormatState* state, field_instance_t* instance, DataField* field);
    virtual void endField(FormatState* state, field_instance_t* instance, DataField* field);
    virtual void beginStaticField(FormatState* state, instance_t* instance);
    virtual void endStaticField(FormatState* state, instance_t* instance);
    virtual void beginIndexedStaticField(FormatState* state, instance_t* instance);
    virtual void endIndexedStaticField(FormatState* state, instance_t* instance);
    virtual void beginPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck);
    virtual void endPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck);
    virtual void beginSubArea(FormatState* state, group_instance_t* instance, unsigned int subArea);
    virtual void endSubArea(FormatState* state, group_instance_t* instance, unsigned int subArea);
    virtual void beginMultiBlock(FormatState* state, group_instance_t* instance, int mzi);
    virtual void endMultiBlock(FormatState* state, group_instance_t* instance, int mzi);
    virtual void beginIndexedBlock(FormatState* state, group_instance_t* instance, index_key_t key);
    virtual void endIndexedBlock(FormatState* state, group_instance_t* instance, index_key_t key);
    virtual void beginTrigger(FormatState* state, group_instance_t* instance);
    virtual void endTrigger(FormatState* state, group_instance_t* instance);
    virtual void beginMehrfachangabe(FormatState* state, group_instance_t* instance);
    virtual void endMehrfachangabe(FormatState* state, group_instance_t* instance);

    void beginInstance(FormatState* state, instance_t* instance);
    void endInstance(FormatState* state, instance_t* instance);
    // Calls the begin (mode 1) or end (any other mode) hook that fits the instance.
    void callBeginEndInstance(FormatState* state, instance_t* instance, call_mode_t mode);
    // Copies the member of value's type and the type into key; other members
    // of key stay. An unknown type throws IllegalArgumentException.
    void convertIndexKey(index_key_value_t& value, index_key_t& key);

protected:
    DataItemDataFieldFactory dataFieldFactory;

private:
    void callFieldHooks(FormatState* state, instance_t* instance, bool begin);
    void callGroupHooks(FormatState* state, instance_t* instance, unsigned int tagId, bool begin);
    void callIndexMapHooks(FormatState* state, instance_t* instance, bool begin);
};
