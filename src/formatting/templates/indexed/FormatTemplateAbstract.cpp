#include "formatting/templates/indexed/FormatTemplateAbstract.h"

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"
#include "formatting/templates/indexed/FormatTemplateSelectStrategy.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateAbstract::FormatTemplateAbstract(XDBase* templateElement, template_type_id_t templateTypeId)
    : element(templateElement),
      typeId(templateTypeId),
      id(),
      idSet(false),
      parent(nullptr),
      variableAssignments(new SimplyTypedMap()),
      formatable(dynamic_cast<XDFormatable*>(templateElement)) {}

FormatTemplateAbstract::~FormatTemplateAbstract() {}

const char* FormatTemplateAbstract::getTypeWord(int32_t type) {
    switch (type) {
    case TEMPLATE_TYPE_DATA_ITEM: return "Data Item";
    case TEMPLATE_TYPE_GROUP: return "Gruppe";
    case TEMPLATE_TYPE_GROUP_INDEXED: return "Indiziert";
    case TEMPLATE_TYPE_STATIC_CONTENT: return "Statischer Inhalt";
    case TEMPLATE_TYPE_STATIC_CONTENT_INDEXED: return "Indizierte statischer Inhalt";
    case TEMPLATE_TYPE_GENERIC: return "Generisch";
    default: return "unbekannt";
    }
}

std::ostream& FormatTemplateAbstract::dump(std::ostream& out) const {
    out << "XD-Tagname: " << (element != nullptr ? element->getTagname() : std::string()) << std::endl;
    out << "XD-TagId: " << (element != nullptr ? element->getTagId() : 0u) << std::endl;
    out << "XD-Name: " << (element != nullptr ? element->getName() : std::string()) << std::endl;
    out << "Type-Id: " << static_cast<int>(typeId) << " (" << getTypeWord(typeId) << ")" << std::endl;
    return out;
}

std::string FormatTemplateAbstract::getFormatId() {
    return formatable != nullptr ? formatable->getFormat() : std::string();
}

bool FormatTemplateAbstract::hasFormatId() { return formatable != nullptr && formatable->isFormatSet(); }

XDBase* FormatTemplateAbstract::getXMLConfigObject() const { return element; }

bool FormatTemplateAbstract::getId(std::string& out) const {
    if (!idSet) {
        return false;
    }
    out = id;
    return true;
}

BaseIntrusivePtr<FormatTemplateSelectStrategy> FormatTemplateAbstract::getSelectStrategy() { return selectStrategy; }

FormatTemplateAbstract::template_type_id_t FormatTemplateAbstract::getTypeId() const { return typeId; }

BaseIntrusivePtr<FormatTemplateUpdateStrategy> FormatTemplateAbstract::getUpdateStrategy() { return updateStrategy; }

bool FormatTemplateAbstract::hasId() const { return idSet; }

void FormatTemplateAbstract::setId(const std::string& newId) {
    id = newId;
    idSet = true;
}

void FormatTemplateAbstract::setParent(BaseIntrusivePtr<FormatTemplateAbstract> newParent) {
    parent = newParent.get();
}

void FormatTemplateAbstract::setSelectStrategy(BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy) {
    selectStrategy = strategy;
    if (selectStrategy) {
        selectStrategy->setAssociatedTemplate(this);
    }
}

void FormatTemplateAbstract::setUpdateStrategy(BaseIntrusivePtr<FormatTemplateUpdateStrategy> strategy) {
    updateStrategy = strategy;
    if (updateStrategy) {
        updateStrategy->setAssociatedTemplate(this);
    }
}

BaseIntrusivePtr<SimplyTypedMap> FormatTemplateAbstract::getVariableAssignments() const { return variableAssignments; }

void FormatTemplateAbstract::addVariableAssignments(BaseIntrusivePtr<SimplyTypedMap>& map) {
    if (!variableAssignments) {
        variableAssignments = new SimplyTypedMap();
    }
    if (map && map.get() != variableAssignments.get()) {
        variableAssignments->addModifyEntries(map.get());
    }
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
