// Tag of the apportionment variable-entry grid; tag name "HaruDruckZeile".
//
// Contract: render appends one VariableAngabenGewStZer at xpos to the
// container, which owns it. xpos and every int attribute are required;
// "zeilen" may be at most 1000 and "spalten" at most 100 (otherwise an
// error line and nothing drawn). "hoehe" also sets the placement height.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

class XMLHaruDruckVariableAngabenGewStZer : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    enum Attribut { ZEILEN, SPALTEN, BREITE_SBKZ, BREITE_WERT1, BREITE_WERT2, BREITE_USB, HOEHE, ANZAHL_ATTRIBUTE };
    // Attribute names, in binding order.
    static const char* const ATTRIBUTE[ANZAHL_ATTRIBUTE];

    XMLHaruDruckVariableAngabenGewStZer();
    ~XMLHaruDruckVariableAngabenGewStZer() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    int m_werte[ANZAHL_ATTRIBUTE];
    bool m_gesetzt[ANZAHL_ATTRIBUTE];
};

class AllocatorXMLHaruDruckVariableAngabenGewStZer : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
