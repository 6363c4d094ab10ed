/*
 * Places data items in a tree of template instances, one item at a time. assignDataItem finds the
 * template by the item's id text, getTemplatePath lists the groups from the top down to it, and
 * walkTemplatePath passes the instance of each level to the next template's strategy as the group
 * to file in. Finding and making instances is left to the strategies. prepareDataAssignment has to
 * run before an item can be placed, because it creates the context that the strategies fill and
 * that readers of the engine state fetch through the attachment key.
 */
#include "formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"

#include "data/AbstractDataItem.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"
#include "formatting/templates/indexed/FormatTemplateDataItemIdText.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "formatting/templates/indexed/FormatTemplateUpdateStrategy.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"
#include "util/PrintTraceScope.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

namespace {

// Serves both a path that does not begin at the root template and a level that a strategy could
// not resolve, so the two cases read the same in the log.
void logNotPlaced(const BaseIntrusivePtr<AbstractDataItem>& item) {
    VEMOPRINT_LOG_WARN(1024, "Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"%s\" nicht erstellen - wird ignoriert",
                       FormatTemplate_getDataItemIdText(item.get()).c_str());
}

} // namespace

// Writing and reading the attachment both go through this function, so the two sides cannot drift
// apart. The function-local static is built on the first call, which keeps it usable during static
// initialisation elsewhere.
const std::string& FormatTemplateTreeIndexedDataAssign::getContextAttachmentKey() {
    static const std::string key =
        "vemo::print::formatting::templates::indexed::FormatTemplateTreeIndexedDataAssign::Context";
    return key;
}

FormatTemplateTreeIndexedDataAssign::FormatTemplateTreeIndexedDataAssign(BaseIntrusivePtr<FormatTemplateAbstract> root,
                                                                         const template_map_t* templates)
    : rootTemplate(root), templatesById(templates) {}

FormatTemplateTreeIndexedDataAssign::~FormatTemplateTreeIndexedDataAssign() {}

// The same context object is kept here for the strategies and attached to the state for readers.
// Another call starts from an empty context, and instances filed earlier stay behind in the
// previous one.
void FormatTemplateTreeIndexedDataAssign::prepareDataAssignment(BaseIntrusivePtr<FormatEngineState> runState) {
    state = runState;
    context = new FormatTemplateContext();
    setFormatTemplateContext(state, context);
}

bool FormatTemplateTreeIndexedDataAssign::assignDataItem(BaseIntrusivePtr<AbstractDataItem> item) {
    PrintTraceScope trace("FormatTemplateTreeIndexedDataAssign::assignDataItem");
    const std::string idText = FormatTemplate_getDataItemIdText(item.get());
    template_map_t::const_iterator found =
        templatesById != nullptr ? templatesById->find(idText) : template_map_t::const_iterator();
    // The null test must stay first: without a map, found is a default-constructed iterator that
    // may not be compared with end() or dereferenced. A null map makes every item count as
    // unknown.
    if (templatesById == nullptr || found == templatesById->end()) {
        VEMOPRINT_LOG_WARN(1024, "Kann Template fuer Datum mit ID=%s nicht finden - wird ignoriert", idText.c_str());
        return false;
    }
    // Checked after the lookup, so an unknown id is logged and skipped even before
    // prepareDataAssignment; only an item with a known template throws here.
    if (!context) {
        throw IllegalStateException(
            "Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht initialisiert - Abbruch", __FILE__, __LINE__);
    }
    template_path_t path;
    getTemplatePath(found->second, path);
    // The empty test guards front(), which is undefined on an empty list; the path stays empty
    // when the map holds an empty pointer for the id. Example: if field F lies in block B and B
    // has no group as parent, the path is B, F and its front is not the root.
    if (path.empty() || path.front() != rootTemplate) {
        // The path climbs to a group that the tree left out.
        logNotPlaced(item);
        return false;
    }
    updateTemplatePath(path, item);
    // True means that the path began at the root template, not that the item was stored. A walk
    // that stops early and a field already holding another item are logged, yet still end here.
    return true;
}

// Each walk files its instances at once, so nothing is left pending between items.
void FormatTemplateTreeIndexedDataAssign::finalizeDataAssignment() {}

// Appends to path without clearing it, so callers pass an empty list. An empty templ leaves the
// list as it was.
void FormatTemplateTreeIndexedDataAssign::getTemplatePath(BaseIntrusivePtr<FormatTemplateAbstract> templ,
                                                          template_path_t& path) {
    PrintTraceScope trace("FormatTemplateTreeIndexedDataAssign::getParentList");
    if (!templ) {
        return;
    }
    FormatTemplateAbstract* current = templ.get();
    // Climbs as long as the parent is a group and puts each parent in front, which yields top-down
    // order. For root R, block B in R and field F in B, the loop gives B, then R, B; adding F last
    // gives R, B, F.
    while (current->getParent() != nullptr && dynamic_cast<FormatTemplateGroup*>(current->getParent()) != nullptr) {
        current = current->getParent();
        path.push_front(BaseIntrusivePtr<FormatTemplateAbstract>(current));
    }
    path.push_back(templ);
}

void FormatTemplateTreeIndexedDataAssign::updateTemplatePath(template_path_t& path,
                                                             BaseIntrusivePtr<AbstractDataItem> item) {
    PrintTraceScope trace("FormatTemplateTreeIndexedDataAssign::updateTemplatePath");
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> last = walkTemplatePath(path, item);
    FormatTemplateInstanceField* field = dynamic_cast<FormatTemplateInstanceField*>(last.get());
    // Compares object identity, not content: a second item with the same id finds the first one's
    // instance and is reported, while assigning the same object again is silent. The cast also
    // yields null after a walk that stopped early, which avoids a second log line for that item.
    if (field != nullptr && field->getDataItem().get() != item.get()) {
        // The field's instance keeps the first item of its id.
        std::string vordruck = "-";
        if (item) {
            item->getPropertyAsString(DataItemSetVEmOData::PROPERTY_LFDNR_VORDRUCK, vordruck);
        }
        VEMOPRINT_LOG_INFO(1024,
                           "Nutzdatenfeld mit ID=\"%s\" und Vordrucknummer %s wird von keinem Template aufgenommen - "
                           "wird ignoriert",
                           FormatTemplate_getDataItemIdText(item.get()).c_str(), vordruck.c_str());
    }
}

// Resolves the path level by level. Instances filed for upper levels stay in the tree when a lower
// level fails, so a stopped walk can leave groups behind that received no field from this item.
BaseIntrusivePtr<FormatTemplateInstanceAbstract>
FormatTemplateTreeIndexedDataAssign::walkTemplatePath(template_path_t& path, BaseIntrusivePtr<AbstractDataItem> item) {
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> current;
    for (template_path_t::iterator it = path.begin(); it != path.end(); ++it) {
        BaseIntrusivePtr<FormatTemplateUpdateStrategy> strategy = (*it)->getUpdateStrategy();
        if (!strategy) {
            std::string templateId;
            (*it)->getId(templateId);
            throw IllegalStateException(
                vemo::util::getFormattedString(
                    1024, "Inkonsistenter Zustand - Template mit ID=\"%s\" hat keine Update-Strategie - Abbruch",
                    templateId.c_str()),
                __FILE__, __LINE__);
        }
        bool resolved = false;
        // No instance yet means the top level, which is filed in the context; later levels are
        // filed in the group found one step before.
        if (!current) {
            resolved = strategy->getInstance(context, item, current);
        } else {
            // This counted pointer keeps the parent group referenced while the call below
            // overwrites current, which is passed as the out parameter.
            BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract> group(
                dynamic_cast<FormatTemplateInstanceGroupAbstract*>(current.get()));
            if (!group) {
                VEMOPRINT_LOG_FATAL(1024,
                                    "Gruppen-Template erwartet, jedoch fuer Template mit ID=\"%s\" nicht zutreffend - "
                                    "wird ignoriert",
                                    current->getId().c_str());
                return BaseIntrusivePtr<FormatTemplateInstanceAbstract>();
            }
            resolved = strategy->getInstance(context, group, item, current);
        }
        if (!resolved) {
            // The rest of the path cannot be placed below this level.
            logNotPlaced(item);
            return BaseIntrusivePtr<FormatTemplateInstanceAbstract>();
        }
    }
    return current;
}

// An empty state leaves out unchanged too, so callers have to test the result before using out.
bool FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(BaseIntrusivePtr<FormatEngineState> runState,
                                                                   BaseIntrusivePtr<FormatTemplateContext>& out) {
    PrintTraceScope trace("FormatTemplateTreeIndexedDataAssign::getFormatContext");
    if (!runState) {
        return false;
    }
    std::map<std::string, BaseIntrusivePtr<BaseObject> >::const_iterator it =
        runState->attachments.find(getContextAttachmentKey());
    if (it == runState->attachments.end()) {
        return false;
    }
    out = dynamic_cast<FormatTemplateContext*>(it->second.get());
    return !out.isNull();
}

// With an empty state nothing is attached: items can still be assigned through the member context,
// but it cannot be fetched from a state.
void FormatTemplateTreeIndexedDataAssign::setFormatTemplateContext(BaseIntrusivePtr<FormatEngineState> runState,
                                                                   BaseIntrusivePtr<FormatTemplateContext> newContext) {
    if (runState) {
        runState->setAttachment(getContextAttachmentKey(), BaseIntrusivePtr<BaseObject>(newContext));
    }
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
