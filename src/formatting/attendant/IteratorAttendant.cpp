/*
 * Translates the begin and end of a template instance into one specific hook. Both entry points
 * run through callBeginEndInstance, which chooses by instance type; groups go on to
 * callGroupHooks, which chooses by XML tag id, and tags it does not list go on to
 * callIndexMapHooks, which chooses by wrapped tag id and converts the index key. The hooks have
 * empty bodies here, but the checks before them still apply. Inconsistent instances raise
 * exceptions, while a field that cannot be converted or a key that is not a number where one is
 * needed is only logged and its hook left out.
 */
#include "formatting/attendant/IteratorAttendant.h"

#include "data/DataField.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDIndexierterBlock.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceIndexMapAbstract.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

using vemo::print::description::xml::XDIndexierterBlock;
using vemo::print::formatting::templates::indexed::FormatTemplateInstanceIndexMapAbstract;
using vemo::util::getFormattedString;

namespace {

// Tag ids of the group elements whose instances reach the block-like hooks.
const unsigned int TAG_ID_LAUFDATEN = 4;
const unsigned int TAG_ID_BLOCK = 5;
const unsigned int TAG_ID_VORLAGENTRIGGER = 29;
const unsigned int TAG_ID_STATISCHERBLOCK = 36;
const unsigned int TAG_ID_MEHRFACHANGABE = 39;

// Wrapped tag ids of the indexed blocks.
const unsigned int WRAPPED_TAG_ID_VORDRUCK = 8;
const unsigned int WRAPPED_TAG_ID_MZI = 11;
const unsigned int WRAPPED_TAG_ID_MEHRFACHBLOCK = 16;
const unsigned int WRAPPED_TAG_ID_INDEXIERTERBLOCK = 34;
const unsigned int WRAPPED_TAG_ID_UNTERSACHBEREICH = 35;

// The placeholders take the hook name first and the instance id second, the order in which
// logHookCall passes them.
const char* const MSG_HOOK_CALL = "Aufruf von %s fuer Instanz mit ID=\"%s\"...";

void logHookCall(const char* hook, const std::string& instanceId) {
    VEMOPRINT_LOG_DEBUG(1024, MSG_HOOK_CALL, hook, instanceId.c_str());
}

// The key as unsigned: an int key is converted; false (error line) for a
// key that carries no number.
bool unsignedKeyOf(const vemo::print::formatting::templates::indexed::_index_key_value_t& key,
                   unsigned int wrappedTagId, unsigned int& out) {
    switch (key.type) {
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED:
        out = key.unsignedValue;
        return true;
    case VEMO_PRINT_BASIC_TYPE_INT:
        // An int key 7 arrives as 7. A negative key wraps around: with 32-bit unsigned values -1
        // becomes 4294967295.
        out = static_cast<unsigned int>(key.intValue);
        return true;
    default:
        VEMOPRINT_LOG_ERROR(256, "Index-Schluessel vom Typ %u ist keine Zahl (Element mit Tag-ID=%u) - wird ignoriert",
                            static_cast<unsigned int>(key.type), wrappedTagId);
        // out has not been written on this path, so callers must test the result before using the
        // value.
        return false;
    }
}

// The key as int: an unsigned key is converted; false (error line) otherwise.
bool intKeyOf(const vemo::print::formatting::templates::indexed::_index_key_value_t& key, unsigned int wrappedTagId,
              int& out) {
    switch (key.type) {
    case VEMO_PRINT_BASIC_TYPE_INT:
        out = key.intValue;
        return true;
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED:
        out = static_cast<int>(key.unsignedValue);
        return true;
    default:
        VEMOPRINT_LOG_ERROR(256, "Index-Schluessel vom Typ %u ist keine Zahl (Element mit Tag-ID=%u) - wird ignoriert",
                            static_cast<unsigned int>(key.type), wrappedTagId);
        return false;
    }
}

} // namespace

IteratorAttendant::IteratorAttendant() {}

IteratorAttendant::~IteratorAttendant() {}

// Empty bodies from here to endMehrfachangabe: an event nobody handles passes without effect. The
// pairs differ in what they receive, such as a converted DataField for fields, an unsigned key for
// printouts and sub-areas, and an int key for multi-blocks.
void IteratorAttendant::beginIteration(FormatState*, group_instance_t*) {}
void IteratorAttendant::endIteration(FormatState*, group_instance_t*) {}
void IteratorAttendant::beginBlock(FormatState*, group_instance_t*) {}
void IteratorAttendant::endBlock(FormatState*, group_instance_t*) {}
void IteratorAttendant::beginField(FormatState*, field_instance_t*, DataField*) {}
void IteratorAttendant::endField(FormatState*, field_instance_t*, DataField*) {}
void IteratorAttendant::beginStaticField(FormatState*, instance_t*) {}
void IteratorAttendant::endStaticField(FormatState*, instance_t*) {}
void IteratorAttendant::beginIndexedStaticField(FormatState*, instance_t*) {}
void IteratorAttendant::endIndexedStaticField(FormatState*, instance_t*) {}
void IteratorAttendant::beginPrintout(FormatState*, group_instance_t*, unsigned int) {}
void IteratorAttendant::endPrintout(FormatState*, group_instance_t*, unsigned int) {}
void IteratorAttendant::beginSubArea(FormatState*, group_instance_t*, unsigned int) {}
void IteratorAttendant::endSubArea(FormatState*, group_instance_t*, unsigned int) {}
void IteratorAttendant::beginMultiBlock(FormatState*, group_instance_t*, int) {}
void IteratorAttendant::endMultiBlock(FormatState*, group_instance_t*, int) {}
void IteratorAttendant::beginIndexedBlock(FormatState*, group_instance_t*, index_key_t) {}
void IteratorAttendant::endIndexedBlock(FormatState*, group_instance_t*, index_key_t) {}
void IteratorAttendant::beginTrigger(FormatState*, group_instance_t*) {}
void IteratorAttendant::endTrigger(FormatState*, group_instance_t*) {}
void IteratorAttendant::beginMehrfachangabe(FormatState*, group_instance_t*) {}
void IteratorAttendant::endMehrfachangabe(FormatState*, group_instance_t*) {}

void IteratorAttendant::beginInstance(FormatState* state, instance_t* instance) {
    VEMOPRINT_TRACE_ENTER("IteratorAttendant::beginInstance");
    callBeginEndInstance(state, instance, CALL_MODE_BEGIN);
    VEMOPRINT_TRACE_LEAVE("IteratorAttendant::beginInstance");
}

// Takes the same path as beginInstance with only the mode changed, so type and tags select the
// matching pair of hooks for begin and end.
void IteratorAttendant::endInstance(FormatState* state, instance_t* instance) {
    VEMOPRINT_TRACE_ENTER("IteratorAttendant::endInstance");
    callBeginEndInstance(state, instance, CALL_MODE_END);
    VEMOPRINT_TRACE_LEAVE("IteratorAttendant::endInstance");
}

// Holds the single decision by instance type for both directions. At most one hook is called per
// run, and exceptions from the checks go through to the caller of beginInstance or endInstance.
void IteratorAttendant::callBeginEndInstance(FormatState* state, instance_t* instance, call_mode_t mode) {
    VEMOPRINT_TRACE_ENTER("callBeginEndInstance");
    if (instance == nullptr) {
        throw IllegalArgumentException("Keine Template-Instanz gegeben - Abbruch", __FILE__, __LINE__);
    }
    const bool begin = (mode == CALL_MODE_BEGIN);
    // As a plain integer the type can be compared with the bare 6 below as well as with the named
    // types, and a value outside the list still reaches the default branch with its number for the
    // message.
    const int32_t kind = static_cast<int32_t>(instance->type);
    switch (kind) {
    case instance_t::INSTANCE_TYPE_FIELD:
        callFieldHooks(state, instance, begin);
        break;
    case instance_t::INSTANCE_TYPE_GROUP: {
        // A missing template and a template without an XML element both give null here and end in
        // the same exception, since the tag id needed for the next choice could not be read.
        XDBase* element = (instance->templ != nullptr) ? instance->templ->getXMLConfigObject() : nullptr;
        if (element == nullptr) {
            throw IllegalStateException(
                getFormattedString(1024,
                                   "Inkonsistenter Zustand - Template der Instanz mit ID=\"%s\" verweist auf kein "
                                   "XML-Element - Abbruch",
                                   instance->id.c_str()),
                __FILE__, __LINE__);
        }
        callGroupHooks(state, instance, element->getTagId(), begin);
        break;
    }
    case instance_t::INSTANCE_TYPE_STATIC:
        // Static instances carry neither a data field nor an index key to the hook, so the
        // instance is passed on as it is, without cast or conversion.
        if (begin) {
            beginStaticField(state, instance);
        } else {
            endStaticField(state, instance);
        }
        break;
    case instance_t::INSTANCE_TYPE_STATIC_INDEXED:
        if (begin) {
            beginIndexedStaticField(state, instance);
        } else {
            endIndexedStaticField(state, instance);
        }
        break;
    // Accepted without any hook; without this case such an instance would end in the exception
    // below.
    case 6:
        break;
    default:
        throw IllegalStateException(getFormattedString(256, "Nicht unterstuetzter Template-Instanz-Typ: %u - Abbruch",
                                                       static_cast<unsigned int>(kind)),
                                    __FILE__, __LINE__);
    }
    VEMOPRINT_TRACE_LEAVE("callBeginEndInstance");
}

// Casts the instance, converts its data item into a DataField and only then calls the hook. The
// conversion is repeated for begin and for end, so a subclass should not expect both hooks to
// receive the same DataField object.
void IteratorAttendant::callFieldHooks(FormatState* state, instance_t* instance, bool begin) {
    // The type member alone does not prove the class. The checked cast turns a mismatch into an
    // exception instead of access through a wrong pointer.
    field_instance_t* field = dynamic_cast<field_instance_t*>(instance);
    if (field == nullptr) {
        throw IllegalStateException(
            getFormattedString(1024, "Feld-Template enthaelt eine Nicht-Feldinstanz. Instanz-ID=\"%s\" - Abbruch",
                               instance->id.c_str()),
            __FILE__, __LINE__);
    }
    BaseIntrusivePtr<AbstractDataItem> item = field->getDataItem();
    BaseIntrusivePtr<DataField> dataField;
    // A false result and an empty pointer both count as failure, so the hooks below never receive
    // a null data field.
    if (!dataFieldFactory.createDataField(item, dataField) || !dataField) {
        // Without a data item there is nothing but the instance to name.
        std::string name = field->id;
        // The item's own id replaces the instance id in the message when there is one; both the
        // item and its id may be missing.
        if (item && item->getId()) {
            name = item->getId()->toString();
        }
        VEMOPRINT_LOG_ERROR(512, "Kann Datenfeld mit ID >%s< nicht konvertieren.", name.c_str());
        // Returns normally, so one unconvertible field does not stop the run; its hook is simply
        // not called.
        return;
    }
    if (begin) {
        logHookCall("beginField", field->id);
        // The hook gets a plain pointer. The local holder gives up its reference when this method
        // returns, so a hook that needs the field for longer must hold a reference of its own.
        beginField(state, field, dataField.get());
    } else {
        endField(state, field, dataField.get());
    }
}

// Sorts groups in two steps: the first switch separates block-like tags from index maps, the chain
// below picks the hook pair. Tag 36 with begin false, for example, passes the switch and ends in
// endBlock, while a tag such as 8 goes to callIndexMapHooks.
void IteratorAttendant::callGroupHooks(FormatState* state, instance_t* instance, unsigned int tagId, bool begin) {
    switch (tagId) {
    case TAG_ID_LAUFDATEN:
    case TAG_ID_BLOCK:
    case TAG_ID_VORLAGENTRIGGER:
    case TAG_ID_STATISCHERBLOCK:
    case TAG_ID_MEHRFACHANGABE:
        break;
    default:
        // Every unlisted tag is taken for an index map. A new block-like tag therefore needs a
        // case above and a branch below; with the case alone it would land in the iteration
        // branch.
        callIndexMapHooks(state, instance, begin);
        return;
    }
    group_instance_t* group = dynamic_cast<group_instance_t*>(instance);
    if (group == nullptr) {
        throw IllegalStateException(
            getFormattedString(1024,
                               "Block-Template enthaelt keine Instanz vom Typ Block. Instanz-ID=\"%s\" - Abbruch",
                               instance->id.c_str()),
            __FILE__, __LINE__);
    }
    const std::string& id = group->id;
    // Ordinary and static blocks share one hook pair; a hook that must tell them apart has to look
    // at the instance's element.
    if (tagId == TAG_ID_BLOCK || tagId == TAG_ID_STATISCHERBLOCK) {
        logHookCall(begin ? "beginBlock" : "endBlock", id);
        begin ? beginBlock(state, group) : endBlock(state, group);
    } else if (tagId == TAG_ID_VORLAGENTRIGGER) {
        logHookCall(begin ? "beginTrigger" : "endTrigger", id);
        begin ? beginTrigger(state, group) : endTrigger(state, group);
    } else if (tagId == TAG_ID_MEHRFACHANGABE) {
        logHookCall(begin ? "beginMehrfachangabe" : "endMehrfachangabe", id);
        begin ? beginMehrfachangabe(state, group) : endMehrfachangabe(state, group);
    } else {
        // Only TAG_ID_LAUFDATEN can arrive here, because the switch lets five tags through and the
        // branches above take the other four.
        logHookCall(begin ? "beginIteration" : "endIteration", id);
        begin ? beginIteration(state, group) : endIteration(state, group);
    }
}

// Takes the key from the instance and the kind of block from its XML element, then calls the hook
// pair for that kind with the key in the form it expects.
void IteratorAttendant::callIndexMapHooks(FormatState* state, instance_t* instance, bool begin) {
    FormatTemplateInstanceIndexMapAbstract* indexMap = dynamic_cast<FormatTemplateInstanceIndexMapAbstract*>(instance);
    if (indexMap == nullptr) {
        throw IllegalStateException(
            getFormattedString(1024,
                               "Index-Template enthaelt keine Instanz vom Typ IndexMap. Instanz-ID=\"%s\" - Abbruch",
                               instance->id.c_str()),
            __FILE__, __LINE__);
    }
    index_key_value_t key = indexMap->getIndexKey();
    // Template and element are used unchecked because callBeginEndInstance has already refused a
    // group lacking either. A new caller must give the same guarantee.
    XDBase* element = instance->templ->getXMLConfigObject();
    XDIndexierterBlock* block = dynamic_cast<XDIndexierterBlock*>(element);
    if (block == nullptr) {
        throw IllegalStateException(
            getFormattedString(256,
                               "Inkonsistenter Zustand - indexiertes Template verweist nicht auf ein entsprechendes "
                               "XML-Element. XML-Tag-Id: %u - Abbruch.",
                               element->getTagId()),
            __FILE__, __LINE__);
    }
    // The choice goes by the wrapped tag id, not by the element's own tag id that led into this
    // method.
    const unsigned int wrappedTagId = static_cast<unsigned int>(block->getWrappedTagId());
    switch (wrappedTagId) {
    case WRAPPED_TAG_ID_VORDRUCK: {
        unsigned int value = 0;
        // An int key 2 reaches beginPrintout as unsigned 2; a string key writes an error line and
        // calls no hook, and the run goes on.
        if (unsignedKeyOf(key, wrappedTagId, value)) {
            begin ? beginPrintout(state, indexMap, value) : endPrintout(state, indexMap, value);
        }
        break;
    }
    case WRAPPED_TAG_ID_MZI:
    // Both kinds share the multi-block hooks and keep the sign of an int key, unlike printouts and
    // sub-areas.
    case WRAPPED_TAG_ID_MEHRFACHBLOCK: {
        int value = 0;
        if (intKeyOf(key, wrappedTagId, value)) {
            begin ? beginMultiBlock(state, indexMap, value) : endMultiBlock(state, indexMap, value);
        }
        break;
    }
    case WRAPPED_TAG_ID_UNTERSACHBEREICH: {
        unsigned int value = 0;
        if (unsignedKeyOf(key, wrappedTagId, value)) {
            begin ? beginSubArea(state, indexMap, value) : endSubArea(state, indexMap, value);
        }
        break;
    }
    case WRAPPED_TAG_ID_INDEXIERTERBLOCK: {
        index_key_t converted;
        // The only kind that also accepts string keys, so the key is passed on with its type. A
        // type that convertIndexKey does not know raises an exception here rather than an error
        // line.
        convertIndexKey(key, converted);
        begin ? beginIndexedBlock(state, indexMap, converted) : endIndexedBlock(state, indexMap, converted);
        break;
    }
    default:
        throw IllegalArgumentException(
            getFormattedString(128, "Unbekanntes Element mit Tag-ID=%u - Abbruch", wrappedTagId), __FILE__, __LINE__);
    }
}

// Copies just the member that belongs to the key's type; the other members of key stay as they
// were, so readers must look at key.type first.
void IteratorAttendant::convertIndexKey(index_key_value_t& value, index_key_t& key) {
    switch (value.type) {
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED:
        key.unsignedValue = value.unsignedValue;
        break;
    case VEMO_PRINT_BASIC_TYPE_INT:
        key.intValue = value.intValue;
        break;
    case VEMO_PRINT_BASIC_TYPE_STRING:
        key.stringValue = value.stringValue;
        break;
    default:
        throw IllegalArgumentException(getFormattedString(128, "Unbekannter Schluesseltyp %u - Abbruch",
                                                          static_cast<unsigned int>(value.type)),
                                       __FILE__, __LINE__);
    }
    // Set after the switch, so it is reached only when a matching value has been written; on an
    // unknown type the exception leaves key untouched.
    key.type = value.type;
}
