// The rules for the spacing before and after an element, for the flow of a
// document, the children of a flow-text box or column, and a text's own.
//
// A spacing in points is refused, and 0 used, when it is not finite or
// larger than the A4 page height. A negative spacing is refused when,
// applied, it pulls the element above the flow element before it, above
// the flow area, over a line of the flow element before it (more than the
// line check's 1 pt in both directions), or below a height of 0. In a
// flow-text box alike: a pull of a child above the box, above the child
// before it, or over where that child's lines will stand (HaruTextBaender;
// its inner margin and frame are no lines). Every refusal logs one error
// line per element and side, naming the kind, the side and the value in
// points, or only the variable for a spacing from the output context. A
// refused spacing is taken out of the height by measuring the element
// again, never by subtraction.
//
// Contract: one per HaruDokument, which owns it; the line check it reads
// the lines of the element before from is the document's.
#pragma once

#include <set>
#include <utility>

class DruckElement;
class HaruElement;
class HaruZeilenPruefung;
struct HaruSeitenInfo;

class HaruAbstandsRegel {
public:
    // Where a flow element is about to be placed (points; y below the flow area's top).
    struct Lage {
        HaruSeitenInfo* seite;
        float links;       // the element's left edge on the page
        float breite;      // the width offered
        float hoehe;       // the flow area's height
        float y;           // where its spacing before starts
        float vorigesOben; // where the flow element before it began on the page (0 without one)
        const DruckElement* voriges;
        float vorigesDanach; // that element's spacing after, already in y
    };

    explicit HaruAbstandsRegel(const HaruZeilenPruefung& pruefung) : m_pruefung(pruefung) {}
    HaruAbstandsRegel(const HaruAbstandsRegel&) = delete;
    HaruAbstandsRegel& operator=(const HaruAbstandsRegel&) = delete;

    // A spacing in points, or 0 with an error line; 0 too for a side refused before.
    float punkte(const DruckElement& element, bool davor, double wert);
    // The error line of a refused spacing, once per element and side.
    void melde(const DruckElement& element, bool davor, float punkte, const char* grund);
    // The height of a flowing atom with its spacing; davor and danach receive the spacings (0 for a text,
    // which holds its own).
    float flussHoehe(HaruElement& atom, HaruSeitenInfo* seite, float breite, float hoehe, float& davor,
                     float& danach);
    // Height h (flussHoehe at lage) without the negative spacings that the rules refuse; davor and danach
    // lose what is refused. A refused spacing after of the element before moves lage.y down by it.
    float ohneRueckzug(HaruElement& atom, Lage& lage, float h, float& davor, float& danach);
    // Where a flow-text box stacks its children: the page, the width they are laid out in and the height
    // they are measured against.
    struct Stapel {
        HaruSeitenInfo* seite;
        float breite;
        float hoehe;
    };

    // The spacings of a child that a flow-text box stacks, at the reference height referenz (davor and
    // danach: 0 for a text, which holds its own): a pull of its spacing before, or of the spacing after of
    // the child before it (vorher, null for the first), that brings it above or over a line of that child,
    // or the first child above the box, is refused. ober is that spacing after, updated to this child's.
    // True when a spacing of vorher was refused: the caller measures again (a refused spacing stays
    // refused).
    bool kindAbstand(HaruElement& kind, HaruElement* vorher, const Stapel& stapel, double referenz, float& ober,
                     float& davor, float& danach);

    static constexpr const char* UEBER_DEN_INHALT = "zieht ueber den Inhalt davor zurueck";
    static constexpr const char* HOEHE_NEGATIV = "macht die Hoehe negativ";

private:
    // Whether the element drawn at lage with spacing before d and height h would cover a line of the one before.
    bool deckt(HaruElement& atom, const Lage& lage, float d, float h, float n) const;
    // Whether the element at lage, drawn from d below lage.y, starts above the element before it or the flow
    // area, or covers a line of the element before.
    bool zieheUeber(HaruElement& atom, const Lage& lage, float d, float h, float n) const;
    // The atom's height with its spacing as now measured.
    float neuGemessen(HaruElement& atom, const Lage& lage, float davor, float danach) const;
    // Whether kind, pulled up by zug from the bottom of vorher (below its spacing after), starts above vorher
    // or covers a line of it.
    bool kindZiehtUeber(HaruElement& kind, HaruElement& vorher, const Stapel& stapel, float zug) const;

    const HaruZeilenPruefung& m_pruefung;
    std::set<std::pair<const DruckElement*, bool> > m_verworfen;
};
