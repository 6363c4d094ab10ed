// PDF tag that starts a further document of the printout, named after the
// context variable that "lesezeichen" names ("-" without), and renders its
// children into it. The new document stays the channel's current one.
#pragma once

#include "output/pdf/XMLHaruBaseXMLConfigObject.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruErstelleDokument : public XMLHaruBaseXMLConfigObject {
public:
    XMLHaruErstelleDokument();
    ~XMLHaruErstelleDokument() override;

    void render(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node) override;

private:
    std::string m_lesezeichen;
    bool m_lesezeichenSet;
};

class AllocatorXMLHaruErstelleDokument : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
