/*
 * Draws a form box from fixed lines and a table of items. The constructor picks a Layout by the
 * text UFA, draws frame, tab and writing lines, then the heading and item 1, and passes each table
 * entry to zeichnePosten, which chooses the drawing by the entry's group. The layouts share the
 * frame and differ in items, line heights, tab depth and footnotes. Writing lines and items are
 * kept in separate lists, so moving an item usually means adjusting both.
 */
#include "businesslogic/kst/haru/VerfuegungKSt.h"

#include <cstddef>
#include <vector>

namespace {

typedef VerfuegungKSt V;
typedef VerfuegungKSt::Posten P;

// The columns are group, x, y, y2, printed number and text indices. Indices left out become 0,
// which is VERFUEGUNG, so an entry must list as many as its group reads: four for FRAGE, two for
// OPTIONEN, one for the others.
const P POSTEN_32[] = {
    {P::POSTEN_MIT_CHECKBOX, 3, 35, 0, "2.", {V::TEXT2}},
    {P::POSTEN_MIT_CHECKBOX, 3, 40, 0, "3.", {V::TEXT3A}},
    {P::POSTEN_MIT_CHECKBOX, 3, 45, 0, "4.", {V::TEXT4}},
    {P::POSTEN_MIT_CHECKBOX, 3, 50, 0, "5.", {V::TEXT5}},
    {P::POSTEN, 3, 55, 0, "6.", {V::TEXT6}},
    {P::UNTERZEILE, 7, 60, 0, nullptr, {V::TEXT6A}},
    {P::UNTERZEILE, 7, 65, 0, nullptr, {V::TEXT6B}},
    {P::UNTERZEILE, 7, 70, 0, nullptr, {V::TEXT6C}},
    {P::UNTERZEILE, 7, 78, 0, nullptr, {V::TEXT6D}},
    {P::UNTERZEILE, 7, 86, 0, nullptr, {V::TEXT6E}},
    {P::UNTERZEILE, 7, 91, 0, nullptr, {V::TEXT6F}},
    {P::POSTEN, 3, 100, 0, "7.", {V::TEXT7}},
    {P::POSTEN, 84, 35, 0, "8.", {V::TEXT8}},
    {P::POSTEN, 84, 40, 0, "9.", {V::TEXT9}},
    {P::FRAGE, 84, 55, 0, "10.", {V::TEXT10A, V::TEXT10B, V::TEXT10C, V::TEXT10D}},
    {P::POSTEN, 84, 88, 0, "11.", {V::TEXT11}},
    {P::OPTIONEN, 88, 97, 103, nullptr, {V::TEXT11A, V::TEXT11B}},
    {P::POSTEN_MIT_CHECKBOX, 84, 110, 0, "12.", {V::TEXT12}},
    {P::POSTEN, 84, 115, 0, "13.", {V::TEXT13}},
    {P::POSTEN, 84, 120, 0, "14.", {V::TEXT14}},
};

// Item "3." prints TEXT3 without a checkbox here, while the other two tables print TEXT3A with
// one.
const P POSTEN_33[] = {
    {P::POSTEN_MIT_CHECKBOX, 3, 35, 0, "2.", {V::TEXT2}},
    {P::POSTEN, 3, 40, 0, "3.", {V::TEXT3}},
    {P::POSTEN_MIT_CHECKBOX, 3, 45, 0, "4.", {V::TEXT4}},
    {P::POSTEN_MIT_CHECKBOX, 3, 50, 0, "5.", {V::TEXT5}},
    {P::POSTEN_MIT_CHECKBOX, 3, 55, 0, "6.", {V::TEXT6}},
    {P::POSTEN, 3, 60, 0, "7.", {V::TEXT7}},
    {P::UNTERZEILE, 7, 65, 0, nullptr, {V::TEXT7A}},
    {P::UNTERZEILE, 7, 70, 0, nullptr, {V::TEXT7B}},
    {P::UNTERZEILE, 7, 78, 0, nullptr, {V::TEXT7C}},
    {P::UNTERZEILE, 7, 83, 0, nullptr, {V::TEXT7D}},
    {P::POSTEN, 3, 91, 0, "8.", {V::TEXT8}},
    {P::POSTEN, 84, 35, 0, "9.", {V::TEXT9}},
    {P::POSTEN, 84, 40, 0, "10.", {V::TEXT10}},
    {P::FRAGE, 84, 55, 0, "11.", {V::TEXT11A, V::TEXT11B, V::TEXT11C, V::TEXT11D}},
    {P::POSTEN_MIT_CHECKBOX, 84, 88, 0, "12.", {V::TEXT12}},
    {P::POSTEN, 84, 98, 0, "13.", {V::TEXT13}},
    {P::OPTIONEN, 88, 104, 109, nullptr, {V::TEXT13A, V::TEXT13B}},
    {P::POSTEN, 84, 114, 0, "14.", {V::TEXT14}},
    {P::POSTEN, 84, 119, 0, "15.", {V::TEXT15}},
};

// Has the only entry of the group TEXT: TEXT3B follows item 3 five units lower, without number or
// box. The last item, at 125, must stay above the frame's lower edge at 134.
const P POSTEN_ALLGEMEIN[] = {
    {P::POSTEN_MIT_CHECKBOX, 3, 35, 0, "2.", {V::TEXT2}},
    {P::POSTEN_MIT_CHECKBOX, 3, 40, 0, "3.", {V::TEXT3A}},
    {P::TEXT, 11, 45, 0, nullptr, {V::TEXT3B}},
    {P::POSTEN_MIT_CHECKBOX, 3, 50, 0, "4.", {V::TEXT4}},
    {P::POSTEN_MIT_CHECKBOX, 3, 55, 0, "5.", {V::TEXT5}},
    {P::POSTEN_MIT_CHECKBOX, 3, 60, 0, "6.", {V::TEXT6}},
    {P::POSTEN, 3, 65, 0, "7.", {V::TEXT7}},
    {P::UNTERZEILE, 7, 70, 0, nullptr, {V::TEXT7A}},
    {P::UNTERZEILE, 7, 75, 0, nullptr, {V::TEXT7B}},
    {P::UNTERZEILE, 7, 80, 0, nullptr, {V::TEXT7C}},
    {P::UNTERZEILE, 7, 85, 0, nullptr, {V::TEXT7D}},
    {P::UNTERZEILE, 7, 90, 0, nullptr, {V::TEXT7E}},
    {P::UNTERZEILE, 7, 98, 0, nullptr, {V::TEXT7F}},
    {P::UNTERZEILE, 7, 103, 0, nullptr, {V::TEXT7G}},
    {P::POSTEN, 3, 112, 0, "8.", {V::TEXT8}},
    {P::POSTEN, 84, 35, 0, "9.", {V::TEXT9}},
    {P::POSTEN, 84, 40, 0, "10.", {V::TEXT10}},
    {P::FRAGE, 84, 55, 0, "11.", {V::TEXT11A, V::TEXT11B, V::TEXT11C, V::TEXT11D}},
    {P::POSTEN, 84, 88, 0, "12.", {V::TEXT12}},
    {P::OPTIONEN, 88, 97, 103, nullptr, {V::TEXT12A, V::TEXT12B}},
    {P::POSTEN, 84, 110, 0, "13.", {V::TEXT13}},
    {P::POSTEN_MIT_CHECKBOX, 84, 115, 0, "14.", {V::TEXT14}},
    {P::POSTEN, 84, 120, 0, "15.", {V::TEXT15}},
    {P::POSTEN, 84, 125, 0, "16.", {V::TEXT16}},
};

// posten points to one of the static tables above and is not owned; the pointer carries no length,
// hence anzahlPosten. tabTiefe is measured from the frame's lower edge: 134 + 20 = 154 leaves room
// for the footnotes at 148 and 151, while 134 + 15 = 149 serves the layout without them.
struct Layout {
    int tabTiefe;
    std::vector<int> linksY;  // writing lines of the left done column
    std::vector<int> rechtsY; // and of the right one
    const P* posten;
    size_t anzahlPosten;
    bool fussnoten;
};

// The layouts are function statics, built once on first use, so the returned reference stays
// valid. The comparison is exact: "032" selects ALLGEMEIN.
const Layout& waehleLayout(const std::string& ufa) {
    // In all three layouts both columns begin with a writing line at 37, two below their first
    // item at 35.
    static const Layout L32 = {20, {37, 42, 47, 52, 65, 70, 77, 85, 91, 97, 102}, {37, 47, 85, 112, 117, 122},
                               POSTEN_32, sizeof(POSTEN_32) / sizeof(POSTEN_32[0]), true};
    static const Layout L33 = {20, {37, 42, 47, 52, 57, 69, 77, 82, 88, 93}, {37, 42, 85, 90, 116, 121},
                               POSTEN_33, sizeof(POSTEN_33) / sizeof(POSTEN_33[0]), true};
    static const Layout ALLGEMEIN = {15, {37, 42, 52, 57, 62, 74, 79, 84, 89, 97, 102, 110, 115},
                                     {37, 49, 85, 112, 117, 122, 127}, POSTEN_ALLGEMEIN,
                                     sizeof(POSTEN_ALLGEMEIN) / sizeof(POSTEN_ALLGEMEIN[0]), false};
    if (ufa == "32") {
        return L32;
    }
    if (ufa == "33") {
        return L33;
    }
    return ALLGEMEIN;
}

} // namespace

VerfuegungKSt::VerfuegungKSt(const DruckPosInfo& posInfo, const Texte& texte) : DruckBoxZeile(posInfo, 1, 1, 4) {
    const Layout& layout = waehleLayout(texte[UFA]);
    const int t = layout.tabTiefe;
    linieWaagerecht(0, 0, 171, 0.3f);
    linieSenkrecht(0, 0, 134, 0.3f);
    linieSenkrecht(171, 0, 134, 0.3f);
    // The lower edge is drawn in two pieces, 0 to 23 and 141 to 171. The gap between them opens
    // into the tab, whose bottom line is 141 - 23 = 118 long.
    linieWaagerecht(0, 134, 23, 0.3f);
    linieWaagerecht(141, 134, 30, 0.3f);
    linieSenkrecht(23, 134, t, 0.3f);
    linieSenkrecht(141, 134, t, 0.3f);
    linieWaagerecht(23, 134 + t, 118, 0.3f);
    linieWaagerecht(53, 29, 29, 0.3f);
    linieWaagerecht(133, 29, 29, 0.3f);
    linieSenkrecht(82, 29, 100, 0.3f);
    // These lines run from 62 to 80 and stay left of the column divider at 82; the right ones run
    // from 144 to 162, where the heading line above them also ends (133 + 29).
    for (int y : layout.linksY) {
        linieWaagerecht(62, y, 18, 0.1f);
    }
    for (int y : layout.rechtsY) {
        linieWaagerecht(144, y, 18, 0.1f);
    }
    // Three signature lines inside the tab, which spans 23 to 141; their captions follow at 145,
    // just beneath.
    linieWaagerecht(30, 144, 33, 0.1f);
    linieWaagerecht(67, 144, 33, 0.1f);
    linieWaagerecht(106, 144, 33, 0.1f);
    ueberschrift(texte[VERFUEGUNG]);
    // Item 1 is common to all layouts and gets a width of 150 instead of the 55 used for table
    // items, so it is drawn here and the tables start at "2.".
    nummerierterText(3, 7, "1.", texte[TEXT1], 150, false);
    write(53, 30, texte[ERLEDIGT], 28, 6);
    write(135, 30, texte[ERLEDIGT], 28, 6);
    for (size_t i = 0; i < layout.anzahlPosten; ++i) {
        zeichnePosten(layout.posten[i], texte);
    }
    write(2, 135, texte[ERFASST], 25, 6);
    write(38, 145, texte[DATUM], 25, 6);
    write(68, 145, texte[SACHGEBIETSLEITER], 25, 6);
    write(117, 145, texte[BEARBEITER], 25, 6);
    write(144, 135, texte[KONTROLLZAHL], 25, 6);
    if (layout.fussnoten) {
        write(30, 148, texte[FUSSNOTE1], 105, 6);
        write(30, 151, texte[FUSSNOTE2], 105, 6);
    }
}

VerfuegungKSt::~VerfuegungKSt() {}

// The x values are fixed for the right column; each box stands 7 to the right of the start of its
// word (88 and 95, 108 and 115).
void VerfuegungKSt::jaNeinZeile(int y) {
    checkbox(95, y);
    checkbox(115, y);
    write(88, y, "ja", 5, 6);
    write(108, y, "nein", 5, 6);
}

// Not every group uses the entry's coordinates: UNTERZEILE and OPTIONEN take only the heights from
// it, and FRAGE neither x nor y. Changing those values in a table moves nothing.
void VerfuegungKSt::zeichnePosten(const Posten& p, const Texte& texte) {
    switch (p.gruppe) {
    case Posten::POSTEN:
    case Posten::POSTEN_MIT_CHECKBOX:
        nummerierterText(p.x, p.y, p.nummer, texte[p.text[0]], 55, p.gruppe == Posten::POSTEN_MIT_CHECKBOX);
        break;
    case Posten::TEXT:
        write(p.x, p.y, texte[p.text[0]], 47, 6);
        break;
    case Posten::UNTERZEILE:
        checkbox(7, p.y);
        write(11, p.y, texte[p.text[0]], 47, 6);
        break;
    // The block has a fixed height: question at 55, answers at 60, 73 and 83, texts between them.
    // The next item therefore starts at 88 in each table.
    case Posten::FRAGE:
        nummerierterText(84, 55, p.nummer, texte[p.text[0]], 55, false);
        jaNeinZeile(60);
        write(88, 65, texte[p.text[1]], 50, 6);
        write(88, 68, texte[p.text[2]], 50, 6);
        jaNeinZeile(73);
        write(88, 78, texte[p.text[3]], 55, 6);
        jaNeinZeile(83);
        break;
    // The only group that reads y2: in the table for kind 32 the two options stand at 97 and 103.
    case Posten::OPTIONEN:
        checkbox(88, p.y);
        checkbox(88, p.y2);
        write(95, p.y, texte[p.text[0]], 39, 6);
        write(95, p.y2, texte[p.text[1]], 46, 6);
        break;
    }
}
