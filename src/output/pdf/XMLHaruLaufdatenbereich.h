// PDF tag that sets the four margins (millimetres) of the document it stands
// in directly; with a margin missing, a negative margin, margins that leave
// no flow area on the page, or inside another container, it logs and
// changes nothing.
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
    // The two opposite margins leave room on a page side of seite mm; else
    // an error line names the larger one.
    bool lassenFlussFrei(const char* erster, int32_t ersterRand, const char* zweiter, int32_t zweiterRand,
                         long long seite);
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
