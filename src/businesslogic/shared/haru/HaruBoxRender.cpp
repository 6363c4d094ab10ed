#include "businesslogic/shared/haru/HaruBoxRender.h"

#include "druck/DruckContainer.h"
#include "druck/DruckElement.h"
#include "druck/DruckPosZwangsbedingung.h"
#include "druck/DruckPosition.h"
#include "output/pdf/XMLHaruBasePlaceable.h"
#include "util/PrintLog.h"
#include "util/XMLConfigObject.h"

using vemo::print::output::pdf::OutputChannelPDF;
using vemo::print::output::pdf::XMLHaruBasePlaceable;

namespace {

const int MAX_ZEILEN = 1000;
const int MAX_SPALTEN = 100;

} // namespace

bool HaruBoxRender::hatZiel(const char* klasse, OutputChannelPDF* channel, DruckContainer* container) {
    if (channel == nullptr || container == nullptr) {
        VEMOPRINT_LOG_ERROR(256, "Kein Ausgabekanal oder kein Container fuer %s - Ausgabe wird ignoriert!", klasse);
        return false;
    }
    return true;
}

bool HaruBoxRender::pruefe(const char* klasse, XMLHaruBasePlaceable& tag, Ablauf ablauf, OutputChannelPDF* channel,
                           DruckContainer* container, OutputNode* node) {
    if (!hatZiel(klasse, channel, container)) {
        return false;
    }
    if (!tag.isXposSet()) {
        VEMOPRINT_LOGTEXT_ERROR(std::string("Angaben zur xpos fehlen - Ausgabe wird ignoriert!"));
        return false;
    }
    if (ablauf == MIT_KOORDINATEN) {
        koordinaten(tag, channel, container, node);
    }
    return true;
}

void HaruBoxRender::koordinaten(XMLHaruBasePlaceable& tag, OutputChannelPDF* channel, DruckContainer* container,
                                OutputNode* node) {
    DruckPosInfo unbenutzt(false);
    tag.getPrintCoordinates(channel, container, node, unbenutzt);
}

DruckPosInfo HaruBoxRender::platzierung(const XMLHaruBasePlaceable& tag) {
    return DruckPosInfo(DruckPosZwangsbedingung(0, false, false),
                        DruckPosition(tag.isXposSet() ? tag.getXpos() : 0, DruckPosition::MM));
}

void HaruBoxRender::bindeGitter(XMLConfigObject& tag, const char* const* namen, int* werte, bool* gesetzt,
                                size_t anzahl) {
    for (size_t i = 0; i < anzahl; ++i) {
        tag.addAttributeParameter(namen[i], XMLConfigObject::PARAMETER_TYPE_INT, &werte[i], &gesetzt[i]);
    }
}

bool HaruBoxRender::pruefeGitter(XMLConfigObject& tag, const char* const* namen, const int* werte,
                                 const bool* gesetzt, size_t anzahl) {
    for (size_t i = 0; i < anzahl; ++i) {
        if (!gesetzt[i]) {
            VEMOPRINT_LOG_ERROR(256, "Angaben zu %s fehlen - Ausgabe wird ignoriert!", namen[i]);
            return false;
        }
    }
    for (size_t i = 0; i < anzahl; ++i) {
        const std::string name(namen[i]);
        const int grenze = name == "zeilen" ? MAX_ZEILEN : name == "spalten" ? MAX_SPALTEN : -1;
        if (grenze >= 0 && werte[i] > grenze) {
            VEMOPRINT_LOG_ERROR(256, "Angabe zu %s ist zu gross: %d (hoechstens %d) - Ausgabe wird ignoriert!",
                                namen[i], werte[i], grenze);
            return false;
        }
        if (werte[i] < 1) {
            tag.logUnzulaessigerWert(namen[i], "Ausgabe wird ignoriert!");
            return false;
        }
    }
    return true;
}

void HaruBoxRender::fuegeHinzu(DruckContainer* container, std::unique_ptr<DruckElement> box) {
    if (container->add(box.get(), true)) {
        box.release();
    }
}
