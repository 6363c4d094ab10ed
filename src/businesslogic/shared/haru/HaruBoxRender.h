// The render flow shared by the print-box tags: checks, the placement in the
// flow at xpos and the hand-over of the built box to the container.
//
// Contract: a tag's render writes its enter trace, calls pruefe and stops on
// false (the reason is logged), builds its box with platzierung and gives it
// to fuegeHinzu, then writes its leave trace. The tag is only read.
#pragma once

#include "druck/DruckPosInfo.h"

#include <cstddef>
#include <memory>

class DruckContainer;
class DruckElement;
class OutputNode;
class XMLConfigObject;

namespace vemo {
namespace print {
namespace output {
namespace pdf {
class OutputChannelPDF;
class XMLHaruBasePlaceable;
} // namespace pdf
} // namespace output
} // namespace print
} // namespace vemo

class HaruBoxRender {
public:
    enum Ablauf {
        MIT_KOORDINATEN, // xpos required, then getPrintCoordinates for its effect on the channel
        OHNE_KOORDINATEN // xpos required, getPrintCoordinates not called
    };

    // A null channel or container: error line naming the class, false.
    static bool hatZiel(const char* klasse, vemo::print::output::pdf::OutputChannelPDF* channel,
                        DruckContainer* container);
    // hatZiel, the xpos check and, by the flow, getPrintCoordinates.
    static bool pruefe(const char* klasse, vemo::print::output::pdf::XMLHaruBasePlaceable& tag, Ablauf ablauf,
                       vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                       OutputNode* node);
    // getPrintCoordinates for its effect only (keep-together count, static-output check).
    static void koordinaten(vemo::print::output::pdf::XMLHaruBasePlaceable& tag,
                            vemo::print::output::pdf::OutputChannelPDF* channel, DruckContainer* container,
                            OutputNode* node);
    // In the flow (mode 3) at x = xpos mm (0 when absent), nothing else set.
    static DruckPosInfo platzierung(const vemo::print::output::pdf::XMLHaruBasePlaceable& tag);
    // Binds the int attributes of a grid on the tag, in the order of namen.
    static void bindeGitter(XMLConfigObject& tag, const char* const* namen, int* werte, bool* gesetzt, size_t anzahl);
    // The int attributes of a grid on tag: each must be set ("Angaben zu
    // <name> fehlen"), at least 1, "zeilen" at most 1000 and "spalten" at
    // most 100; the first fault is logged and answers false.
    static bool pruefeGitter(XMLConfigObject& tag, const char* const* namen, const int* werte, const bool* gesetzt,
                             size_t anzahl);
    // The container owns the box from then on; a refused box is freed.
    static void fuegeHinzu(DruckContainer* container, std::unique_ptr<DruckElement> box);
};
