// Tag of the corporate-tax disposition box (element name chosen by the page
// description with "registrierklasse"); tag name "HaruDruckZeile".
//
// Contract: render appends one VerfuegungKSt at xpos to the container, which
// owns it; without xpos nothing is drawn (error line). Every text attribute
// is optional.
#pragma once

#include "businesslogic/kst/haru/VerfuegungKSt.h"
#include "businesslogic/shared/haru/HaruBoxAttribute.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVerfuegungKSt : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    // Attribute names, in binding order (indices of VerfuegungKSt::Text).
    static const char* const ATTRIBUTE[VerfuegungKSt::ANZAHL_TEXTE];

    XMLHaruDruckVerfuegungKSt();
    ~XMLHaruDruckVerfuegungKSt() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    HaruBoxAttribute<VerfuegungKSt::ANZAHL_TEXTE> m_attribute;
};

class AllocatorXMLHaruDruckVerfuegungKSt : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
