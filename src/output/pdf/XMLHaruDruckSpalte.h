// PDF tag that builds a column at the x position of its definition in the
// current table row and renders its children into it; texts get the
// column's effective width for that rendering.
//
// Contract: the column goes into the row of the current column information
// (not into the container it is given); without column information or
// without row it logs and adds nothing.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruDruckSpalte : public XMLHaruBasePlaceable {
public:
    XMLHaruDruckSpalte();
    ~XMLHaruDruckSpalte() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    std::string m_spalteRefVar;
    bool m_spalteRefVarSet;
    std::string m_spalteRef;
    bool m_spalteRefSet;
};

class AllocatorXMLHaruDruckSpalte : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
