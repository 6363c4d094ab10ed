// Tag of the trade-tax explanation-text table; tag name "XMLHaruDruckGewStErlaeuterungstexte".
//
// Contract: render appends one DruckGewStErlaeuterungstexte at xpos to the container, which owns
// it; without xpos nothing is drawn (error line).
// The attributes "ueberschriftErlaeuterungstexte", "ueberschriftAngaben" and
// "ergaenzungAngaben" are required; given as "" they print empty. The channel's
// keep-together count is not touched.
#pragma once

#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckGewStErlaeuterungstexte : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order.
    static const char* const ATTRIBUTE[3];

    XMLHaruDruckGewStErlaeuterungstexte();
    ~XMLHaruDruckGewStErlaeuterungstexte() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<3> m_attribute;
};

class AllocatorXMLHaruDruckGewStErlaeuterungstexte : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
