// A template of the template tree: what one element below "laufdaten" may
// print, with its id, its strategies and its variable assignments.
//
// Contract: made by the tree component with its element and type id, then
// given id, strategies, children and variables, and not changed once the tree
// is built. A template holds no data; its instances do. The element (owned by
// the parsed page description) and the parent are plain pointers: the page
// description outlives the tree, a group outlives its children. The template
// owns its strategies and its variable map; setting a strategy makes the
// template its associated template. Held by BaseIntrusivePtr; not copyable.
#pragma once

#include "formatting/templates/indexed/FormatAbstractRenderable.h"
#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"

#include <cstdint>
#include <ostream>
#include <string>

class XDFormatable;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateSelectStrategy;
class FormatTemplateUpdateStrategy;

class FormatTemplateAbstract : public FormatAbstractRenderable {
public:
    enum template_type_id_t : int32_t {
        TEMPLATE_TYPE_DATA_ITEM = 1,
        TEMPLATE_TYPE_GROUP = 2,
        TEMPLATE_TYPE_GROUP_INDEXED = 3,
        TEMPLATE_TYPE_STATIC_CONTENT = 4,
        TEMPLATE_TYPE_STATIC_CONTENT_INDEXED = 5,
        TEMPLATE_TYPE_GENERIC = 6
    };

    FormatTemplateAbstract(XDBase* element, template_type_id_t typeId);
    ~FormatTemplateAbstract() override;
    FormatTemplateAbstract(const FormatTemplateAbstract&) = delete;
    FormatTemplateAbstract& operator=(const FormatTemplateAbstract&) = delete;

    // Four lines: tag name, tag id, "name" attribute, type id with its word.
    std::ostream& dump(std::ostream& out) const override;
    // The element's "vorlageRef" when it is formattable, else "".
    std::string getFormatId() override;
    bool hasFormatId() override;
    XDBase* getXMLConfigObject() const override;
    // False (out unchanged) until an id was set.
    virtual bool getId(std::string& out) const;
    virtual BaseIntrusivePtr<FormatTemplateSelectStrategy> getSelectStrategy();
    virtual template_type_id_t getTypeId() const;
    virtual BaseIntrusivePtr<FormatTemplateUpdateStrategy> getUpdateStrategy();
    virtual bool hasId() const;
    // Also an empty id counts as set.
    virtual void setId(const std::string& id);
    // Keeps a plain pointer; the reference passed in is not kept.
    virtual void setParent(BaseIntrusivePtr<FormatTemplateAbstract> parent);
    virtual void setSelectStrategy(BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy);
    virtual void setUpdateStrategy(BaseIntrusivePtr<FormatTemplateUpdateStrategy> strategy);
    // Never empty; possibly without entries.
    virtual BaseIntrusivePtr<SimplyTypedMap> getVariableAssignments() const;
    // Merges map's entries (shared), replacing those of the same name.
    virtual void addVariableAssignments(BaseIntrusivePtr<SimplyTypedMap>& map);

    FormatTemplateAbstract* getParent() const { return parent; }

    // "Data Item", "Gruppe", ..., "unbekannt".
    static const char* getTypeWord(int32_t typeId);

private:
    XDBase* element;
    template_type_id_t typeId;
    std::string id;
    bool idSet;
    FormatTemplateAbstract* parent;
    BaseIntrusivePtr<FormatTemplateUpdateStrategy> updateStrategy;
    BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy;
    BaseIntrusivePtr<SimplyTypedMap> variableAssignments;
    XDFormatable* formatable; // the element as formattable, or null
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
