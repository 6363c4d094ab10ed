// PDF tag that stores its children with the node being rendered as a
// template buffer under its "name", without printing them.
#pragma once

#include "output/pdf/XMLHaruBaseXMLConfigObject.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruErstellePuffer : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruErstellePuffer();
    ~XMLHaruErstellePuffer() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
};

class AllocatorXMLHaruErstellePuffer : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
