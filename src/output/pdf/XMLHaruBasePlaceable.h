// Base of the PDF tags that place one print element: the placement
// attributes of the page description, the placement rule and the spacing.
//
// Contract: a placeable calls getPrintCoordinates once per element it is
// about to build and skips the element on false; in the flow each call may
// consume one unit of the channel's keep-together count. getAbstaende sets
// the spacing before and after of a built element. Both read only the tag
// and the node's context (never change the tag). A negative "zusammenMit"
// is refused with an error line and counts as not given. ermittlePosition
// is getPrintCoordinates for a container that may be null, with an error line
// naming what was to be printed when it answers false. A negative "breite"
// or "hoehe" is refused when the attributes are set (error line naming tag,
// attribute and value; the attribute counts as not given), a "nichtVorSeite"
// beyond the page limit of the drawing leaves the element out, and so does
// a page range from the context beyond that limit (error line naming the
// variable and the value's length), as does a page range whose first page
// lies after its last where both count from the same end ("5-3", "l-v"; an
// error line naming the attribute and value, or the variable and the value's
// length); gibSeitenbereichHerkunft hands a built page-bound element the
// context variable its page range came from and the value's length (nothing
// for a range from the attribute). A spacing without digit, with digits
// beyond the double range, with an exponent or too large to be drawn on a
// page is logged and set to 0; a spacing from a context variable is named
// by the variable and its length, and the element records the variable.
#pragma once

#include "description/xml/XDBasePlaceable.h"
#include "druck/DruckPosition.h"
#include "output/pdf/XMLHaruBaseXMLConfigObject.h"

#include <cstdint>
#include <string>

class DruckElement;
class DruckPosInfo;

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruBasePlaceable : public XMLHaruBaseXMLConfigObject, public XDBasePlaceable {
public:
    explicit XMLHaruBasePlaceable(const std::string& tagName);
    ~XMLHaruBasePlaceable() override;

    // Binds the attributes, then refuses negative sizes.
    void setParameters(parameter_map_t parameters) override;
    virtual bool getPrintCoordinates(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                                     DruckPosInfo& out);
    virtual void getAbstaende(OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                              DruckElement* element);

    bool isStatischeAusgabe() const { return m_istStatischeAusgabe; }

protected:
    bool ermittlePosition(const char* was, OutputChannelPDF* channel, DruckContainer* container, OutputNode* node,
                          DruckPosInfo& out);
    void gibSeitenbereichHerkunft(OutputNode* node, DruckElement& element) const;

    std::string m_druckbereich;
    bool m_druckbereichSet;
    bool m_druckAbsolut;
    bool m_istStatischeAusgabe;
    std::string m_platzDavor;
    bool m_platzDavorSet;
    std::string m_platzDanach;
    bool m_platzDanachSet;
    int32_t m_nichtVorSeite;
    bool m_nichtVorSeiteSet;
    bool m_neueSeite;
    int32_t m_zusammenMit;
    bool m_zusammenMitSet;
    // "breite" was given, but refused.
    bool m_breiteAbgelehnt;

private:
    // Clears a negative size after its error line; answers whether it did.
    bool lehneNegativAb(const char* name, int& wert, bool& gesetzt);
    bool getFlowCoordinates(OutputChannelPDF* channel, DruckPosInfo& out);
    bool getPageCoordinates(OutputNode* node, DruckPosInfo& out);
    // A spacing text as a position; 0 after an error line naming the
    // variable (when not empty) or the attribute when it is refused.
    DruckPosition leseAbstand(const std::string& text, const std::string& variable, const char* attribut);
    // The spacing text: the context variable, else the attribute when set.
    static bool getAbstandText(OutputNode* node, const std::string& variable, bool attributeSet,
                               const std::string& attribute, std::string& out, bool& ausKontext);
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
