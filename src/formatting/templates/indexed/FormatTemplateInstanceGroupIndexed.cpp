#include "formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"

#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/IntIndexMap.h"
#include "formatting/templates/indexed/StringIndexMap.h"
#include "formatting/templates/indexed/UnsignedIndexMap.h"
#include "util/IllegalArgumentException.h"
#include "util/PrintLog.h"
#include "util/UnsupportedOperationException.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateInstanceGroupIndexed::FormatTemplateInstanceGroupIndexed(const std::string& instanceId,
                                                                       FormatTemplateAbstract* instanceTemplate,
                                                                       BaseIntrusivePtr<FormatTemplateIndexFeature> feature)
    : FormatTemplateInstanceGroupAbstract(INSTANCE_TYPE_GROUP_INDEXED, instanceId, instanceTemplate),
      indexFeature(feature) {
    const int type = feature ? static_cast<int>(feature->getType()) : 0;
    switch (type) {
    case VEMO_PRINT_BASIC_TYPE_STRING: indexMap = new StringIndexMap(feature); break;
    case VEMO_PRINT_BASIC_TYPE_INT: indexMap = new IntIndexMap(feature); break;
    case VEMO_PRINT_BASIC_TYPE_UNSIGNED: indexMap = new UnsignedIndexMap(feature); break;
    default:
        throw IllegalArgumentException(
            vemo::util::getFormattedString(256, "Der Property-Typ %d wird nicht unterstuetzt", type), __FILE__,
            __LINE__);
    }
}

FormatTemplateInstanceGroupIndexed::~FormatTemplateInstanceGroupIndexed() {}

std::ostream& FormatTemplateInstanceGroupIndexed::dump(std::ostream& out) const {
    std::list<_index_key_value_t> keys;
    indexMap->getKeys(keys);
    dumpHeader(out, "FormatTemplateInstanceGroupIndexed");
    out << "Dump of Keys:";
    for (std::list<_index_key_value_t>::const_iterator it = keys.begin(); it != keys.end(); ++it) {
        it->dump(out);
    }
    return out;
}

void FormatTemplateInstanceGroupIndexed::addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract> instance,
                                                     BaseIntrusivePtr<AbstractDataItem> item) {
    indexMap->addInstance(instance, item);
}

bool FormatTemplateInstanceGroupIndexed::getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    throw UnsupportedOperationException("Diese Methode wird von indexierten Bloecken nicht unterstuetzt", __FILE__,
                                        __LINE__);
}

bool FormatTemplateInstanceGroupIndexed::getAllIndexKeys(std::list<_index_key_value_t>& list) {
    indexMap->getKeys(list);
    return true;
}

bool FormatTemplateInstanceGroupIndexed::getIndexMap(BaseIntrusivePtr<AbstractDataItem>& item,
                                                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>& out) {
    _index_key_value_t key;
    if (!indexMap->getKeyValue(item, key)) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Kann auf Basis des Datums mit ID=\"%s\" den Index mit Namen=\"%s\" nicht berechnen - wird "
                            "ignoriert.",
                            FormatTemplate_getDataItemIdText(item.get()).c_str(), indexFeature->getName().c_str());
        return false;
    }
    return getIndexMap(key, out);
}

bool FormatTemplateInstanceGroupIndexed::getIndexMap(_index_key_value_t& key,
                                                     BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>& out) {
    std::string templateId = id;
    if (templ != nullptr) {
        templ->getId(templateId);
    }
    return indexMap->getInstances(templateId, templ, key, out);
}

bool FormatTemplateInstanceGroupIndexed::getInstance(const std::string& childId, BaseIntrusivePtr<AbstractDataItem> item,
                                                     BaseIntrusivePtr<FormatTemplateInstanceAbstract>& out) {
    return indexMap->getInstance(childId, item, out);
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
