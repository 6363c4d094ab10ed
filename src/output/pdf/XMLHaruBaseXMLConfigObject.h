// Base of every page-description element that renders into the PDF channel.
//
// Contract: render creates the element's print elements and adds them to
// the container (owned), or changes the channel's state; the node's context
// supplies the values. A tag object belongs to its parsed page description,
// which may be cached across requests: render never changes the tag, and
// never throws for faulty page-description content (it logs and skips).
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class DruckContainer;
class OutputNode;

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class OutputChannelPDF;

class XMLHaruBaseXMLConfigObject : public XDBase {
public:
    explicit XMLHaruBaseXMLConfigObject(const std::string& tagName);
    ~XMLHaruBaseXMLConfigObject() override;

    virtual void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) = 0;

protected:
    // A string variable of the node's context, as printed (LiteralText::withoutDropped);
    // a missing node or context, or an entry of another type, answers false.
    static bool getContextString(OutputNode* node, const std::string& name, std::string& out);
    // The page description gives the attribute, empty or not (a bound string
    // attribute given empty counts as not set).
    bool isAttributePresent(const std::string& name);
    // The buffer key of the buffer tags: a name given empty is the key "".
    bool isBufferNamePresent();
    // Renders every child that is a PDF tag into container, in document
    // order; any other child is skipped with the given error line.
    void renderChildren(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                        const char* unknownChildLine);
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
