/*
 * Gives the PDF tags their common helpers: reading string variables from the node's context,
 * telling an empty attribute from a missing one, and rendering child tags.
 */
#include "output/pdf/XMLHaruBaseXMLConfigObject.h"

#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

namespace vemo {
namespace print {
namespace output {
namespace pdf {

XMLHaruBaseXMLConfigObject::XMLHaruBaseXMLConfigObject(const std::string& tagName) : XDBase(tagName) {}

XMLHaruBaseXMLConfigObject::~XMLHaruBaseXMLConfigObject() {}

bool XMLHaruBaseXMLConfigObject::getContextString(OutputNode* node, const std::string& name, std::string& out) {
    if (node == nullptr || node->context.isNull()) {
        return false;
    }
    OutputContext::entry_info_t info;
    // The type is checked before the value is fetched, so an int entry counts as missing and is
    // not converted to text.
    if (!node->context->getEntryInfo(name, info) || info.second != SimplyTypedMap::ENTRY_TYPE_STRING) {
        return false;
    }
    if (!node->context->getStringVariable(name, out)) {
        return false;
    }
    // Callers parse and measure this reduced text, so a logged length refers to it and not to the
    // stored value.
    out = LiteralText::withoutDropped(out);
    return true;
}

bool XMLHaruBaseXMLConfigObject::isAttributePresent(const std::string& name) {
    return getParameters().count(name) != 0;
}

// For name="" isNameSet is false, because an empty bound string counts as not set; the look into
// the raw parameters still finds it.
bool XMLHaruBaseXMLConfigObject::isBufferNamePresent() { return isNameSet() || isAttributePresent("name"); }

void XMLHaruBaseXMLConfigObject::renderChildren(OutputChannelPDF* channel, DruckContainer* container,
                                                OutputNode* node, const char* unknownChildLine) {
    xmlconfig_object_list_t& children = getChildren();
    for (xmlconfig_object_list_t::iterator it = children.begin(); it != children.end(); ++it) {
        // A null entry also ends up as a null child and is logged like a foreign tag; the
        // remaining children are still rendered.
        XMLHaruBaseXMLConfigObject* child = dynamic_cast<XMLHaruBaseXMLConfigObject*>(it->get());
        if (child == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string(unknownChildLine));
            continue;
        }
        child->render(channel, container, node);
    }
}

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
