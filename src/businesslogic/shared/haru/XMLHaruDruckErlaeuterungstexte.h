// Tag of the shared explanation-text table; tag name "XMLHaruDruckErlaeuterungstexte".
//
// Contract: render appends one DruckErlaeuterungstexte at xpos to the container, which owns
// it; without xpos nothing is drawn (error line). The channel's
// keep-together count is not touched.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckErlaeuterungstexte : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    XMLHaruDruckErlaeuterungstexte();
    ~XMLHaruDruckErlaeuterungstexte() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;
};

class AllocatorXMLHaruDruckErlaeuterungstexte : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
