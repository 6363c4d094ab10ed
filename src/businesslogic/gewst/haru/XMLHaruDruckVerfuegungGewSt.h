// Tag of the trade-tax disposition box (element name chosen by the page
// description with "registrierklasse"); tag name "HaruDruckZeile".
//
// Contract: render appends one VerfuegungGewSt at xpos to the container, which
// owns it; without xpos nothing is drawn (error line). Every text attribute
// is optional.
#pragma once

#include "businesslogic/gewst/haru/VerfuegungGewSt.h"
#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVerfuegungGewSt : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order (indices of VerfuegungGewSt::Text).
    static const char* const ATTRIBUTE[VerfuegungGewSt::ANZAHL_TEXTE];

    XMLHaruDruckVerfuegungGewSt();
    ~XMLHaruDruckVerfuegungGewSt() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<VerfuegungGewSt::ANZAHL_TEXTE> m_attribute;
};

class AllocatorXMLHaruDruckVerfuegungGewSt : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
