// One run's data assignment: places every data item in the instance tree by
// walking the item's template path from the top and asking each template's
// update strategy for its instance on that level.
//
// Contract: prepareDataAssignment(state) first (a new, empty template context,
// attached to the state under the attachment key); then assignDataItem per
// item; finalizeDataAssignment does nothing. The map of templates by id
// belongs to the tree component, which outlives this object. An item whose
// id names no template, whose path does not start at the root template (a
// left-out group), whose path meets a non-group instance, or whose level a
// strategy cannot resolve is logged and skipped from there on; an item whose
// field instance already holds another item gets an INFO line. One line per
// item. Exceptions of the strategies pass. The context outlives this object
// on the state.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "util/BaseIntrusivePtr.h"

#include <list>
#include <map>
#include <string>

class AbstractDataItem;
class FormatEngineState;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateTreeIndexedDataAssign : public BaseObject {
public:
    typedef std::map<std::string, BaseIntrusivePtr<FormatTemplateAbstract> > template_map_t;
    typedef std::list<BaseIntrusivePtr<FormatTemplateAbstract> > template_path_t;

    // The key under which the template context is attached to the engine state.
    static const std::string& getContextAttachmentKey();

    FormatTemplateTreeIndexedDataAssign(BaseIntrusivePtr<FormatTemplateAbstract> root,
                                        const template_map_t* templatesById);
    ~FormatTemplateTreeIndexedDataAssign() override;

    virtual bool assignDataItem(BaseIntrusivePtr<AbstractDataItem> item);
    virtual void finalizeDataAssignment();
    virtual void prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> state);
    virtual void getTemplatePath(BaseIntrusivePtr<FormatTemplateAbstract> templ, template_path_t& path);
    virtual void updateTemplatePath(template_path_t& path, BaseIntrusivePtr<AbstractDataItem> item);

    // True and out set when the state holds a template context under the key;
    // an object of another class empties out, no object leaves it unchanged.
    static bool getFormatTemplateContext(BaseIntrusivePtr<FormatEngineState> state,
                                         BaseIntrusivePtr<FormatTemplateContext>& out);
    static void setFormatTemplateContext(BaseIntrusivePtr<FormatEngineState> state,
                                         BaseIntrusivePtr<FormatTemplateContext> context);

    BaseIntrusivePtr<FormatTemplateContext> getContext() const { return context; }

private:
    // The instance the walk ended at; empty when it stopped early.
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> walkTemplatePath(template_path_t& path,
                                                                      BaseIntrusivePtr<AbstractDataItem> item);

    BaseIntrusivePtr<FormatTemplateAbstract> rootTemplate;
    const template_map_t* templatesById;
    BaseIntrusivePtr<FormatTemplateContext> context;
    BaseIntrusivePtr<FormatEngineState> state;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
