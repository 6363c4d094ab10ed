// PDF tag that builds a table row: it installs fresh column information in
// the channel's DruckStack, renders its children (column definitions and
// columns) into the row and then adds the row (owned) to the container.
//
// Contract: the column information stays installed until the next table
// row; it refers to the row's children only while the row is in the
// printout (a row that could not be placed or added leaves it without row).
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruTabellenZeile : public XMLHaruBasePlaceable {
public:
    XMLHaruTabellenZeile();
    ~XMLHaruTabellenZeile() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;
};

class AllocatorXMLHaruTabellenZeile : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
