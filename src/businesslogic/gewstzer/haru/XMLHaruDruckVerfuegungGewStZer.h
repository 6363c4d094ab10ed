// Tag of the trade-tax apportionment disposition box (element name chosen by the page
// description with "registrierklasse"); tag name "HaruDruckZeile".
//
// Contract: render appends one VerfuegungGewStZer at xpos to the container, which
// owns it; without xpos nothing is drawn (error line). Every text attribute
// is optional.
#pragma once

#include "businesslogic/gewstzer/haru/VerfuegungGewStZer.h"
#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVerfuegungGewStZer : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order (indices of VerfuegungGewStZer::Text).
    static const char* const ATTRIBUTE[VerfuegungGewStZer::ANZAHL_TEXTE];

    XMLHaruDruckVerfuegungGewStZer();
    ~XMLHaruDruckVerfuegungGewStZer() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<VerfuegungGewStZer::ANZAHL_TEXTE> m_attribute;
};

class AllocatorXMLHaruDruckVerfuegungGewStZer : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
