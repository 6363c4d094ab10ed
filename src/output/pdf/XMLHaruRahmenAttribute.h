// The frame attributes a text tag and a flow-text box tag share: "rand",
// "rahmen", "rahmenstil" and "ausrichtung". The tag binds the members with
// addAttributeParameter (in its own order) and applies them to the element
// it builds.
//
// Contract: anwenden sets what was given and valid: a margin of 0 mm or
// more and less than half the element's width (breiteMm, when above 0; a
// wider margin is refused with an error line on the tag), and the known
// frame, line style and alignment words; an unknown word, or a frame
// thicker than 10 mm (error line on the tag), is logged (in that order) and
// the element keeps its value.
#pragma once

#include <cstdint>
#include <string>

class DruckFliesstextBox;
class DruckText;
class XMLConfigObject;

namespace vemo {
namespace print {
namespace output {
namespace pdf {

class XMLHaruRahmenAttribute {
public:
    XMLHaruRahmenAttribute();

    void anwenden(DruckText& ziel, XMLConfigObject& tag, double breiteMm) const;
    void anwenden(DruckFliesstextBox& ziel, XMLConfigObject& tag, double breiteMm) const;

    int32_t rand;
    bool randSet;
    std::string rahmen;
    bool rahmenSet;
    std::string rahmenstil;
    bool rahmenstilSet;
    std::string ausrichtung;
    bool ausrichtungSet;

private:
    template <class Z>
    void setze(Z& ziel, XMLConfigObject& tag, double breiteMm) const;
};

} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo
