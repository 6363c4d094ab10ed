// PDF tag that sets the four margins (millimetres) of the document it stands
// in directly; with a margin missing, or inside another container, it logs
// and changes nothing. A negative margin, or the larger of two opposite
// margins that leave no flow area on the page, is logged and takes the
// channel's default for its side; the others stay as given.
#pragma once

#include "output/pdf/XMLHaruBaseXMLConfigObject.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruLaufdatenbereich : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruLaufdatenbereich();
    ~XMLHaruLaufdatenbereich() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    int32_t m_randOben;
    int32_t m_randRechts;
    int32_t m_randUnten;
    int32_t m_randLinks;
    bool m_randObenSet;
    bool m_randRechtsSet;
    bool m_randUntenSet;
    bool m_randLinksSet;
};

class AllocatorXMLHaruLaufdatenbereich : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
