// Tag of the VAT processing note; tag name "HaruDruckUStBearbeitungshinweis".
//
// Contract: render first lets getPrintCoordinates act on the channel, then
// requires "titel" (given as "" it prints empty) and "breitevermerk" (4 to
// 176 mm), and appends one UStBearbeitungshinweis 176 mm wide at xpos (0
// when absent) to the container, which owns it. Refusals are logged.
#pragma once

#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/ObjectAllocator.h"

#include <cstdint>
#include <string>

class XMLHaruDruckUStBearbeitungshinweis : public vemo::print::output::pdf::XMLHaruBasePlaceable {
public:
    static const char* const ATTRIBUT_TITEL;
    static const char* const ATTRIBUT_TEXTZEILE1;
    static const char* const ATTRIBUT_TEXTZEILE2;
    static const char* const ATTRIBUT_VERMERK;
    static const char* const ATTRIBUT_BREITEVERMERK;

    XMLHaruDruckUStBearbeitungshinweis();
    ~XMLHaruDruckUStBearbeitungshinweis() override;

    void render(vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                OutputNode* node) override;

private:
    std::string m_titel;
    bool m_titelSet;
    std::string m_textzeile1;
    bool m_textzeile1Set;
    std::string m_textzeile2;
    bool m_textzeile2Set;
    std::string m_vermerk;
    bool m_vermerkSet;
    int m_breitevermerk;
    bool m_breitevermerkSet;
};

class AllocatorXMLHaruDruckUStBearbeitungshinweis : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
