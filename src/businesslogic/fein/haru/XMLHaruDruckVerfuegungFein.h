// Tag of the Fein disposition box (element name chosen by the page
// description with "registrierklasse"); tag name "HaruDruckZeile".
//
// Contract: render appends one VerfuegungFein at xpos to the container, which
// owns it; without xpos nothing is drawn (error line). Every text attribute
// is optional.
#pragma once

#include "businesslogic/fein/haru/VerfuegungFein.h"
#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVerfuegungFein : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order (indices of VerfuegungFein::Text).
    static const char* const ATTRIBUTE[VerfuegungFein::ANZAHL_TEXTE];

    XMLHaruDruckVerfuegungFein();
    ~XMLHaruDruckVerfuegungFein() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<VerfuegungFein::ANZAHL_TEXTE> m_attribute;
};

class AllocatorXMLHaruDruckVerfuegungFein : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
