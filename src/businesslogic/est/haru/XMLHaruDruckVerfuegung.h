// Tag of the income-tax disposition box (element name chosen by the page
// description with "registrierklasse"); tag name "HaruDruckZeile".
//
// Contract: render appends one Verfuegung at xpos to the container, which
// owns it; without xpos nothing is drawn (error line). Every text attribute
// is optional.
#pragma once

#include "businesslogic/est/haru/Verfuegung.h"
#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVerfuegung : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order (indices of Verfuegung::Text).
    static const char* const ATTRIBUTE[Verfuegung::ANZAHL_TEXTE];

    XMLHaruDruckVerfuegung();
    ~XMLHaruDruckVerfuegung() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<Verfuegung::ANZAHL_TEXTE> m_attribute;
};

class AllocatorXMLHaruDruckVerfuegung : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
