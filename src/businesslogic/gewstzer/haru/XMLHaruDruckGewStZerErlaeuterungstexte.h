// Tag of the apportionment explanation-text table; tag name "XMLHaruDruckGewStZerErlaeuterungstexte".
//
// Contract: render appends one DruckGewStZerErlaeuterungstexte at xpos to the container, which owns
// it; without xpos nothing is drawn (error line). The channel's
// keep-together count is not touched.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckGewStZerErlaeuterungstexte : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    XMLHaruDruckGewStZerErlaeuterungstexte();
    ~XMLHaruDruckGewStZerErlaeuterungstexte() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;
};

class AllocatorXMLHaruDruckGewStZerErlaeuterungstexte : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
