#include "druck/haru/HaruElementArt.h"

#include "druck/DruckElement.h"
#include "druck/haru/HaruDumpAnfang.h"

#include <algorithm>
#include <ostream>

std::string HaruElementArt_name(const DruckElement& element) {
    // Two lines, for a kind the atom line does not know; never the whole dump.
    HaruDumpAnfang anfang(2, 512);
    std::ostream dump(&anfang);
    element.dump(dump);
    // A text's dump goes on with its text.
    std::string art = anfang.text();
    if (art.compare(0, 15, "Typ: Unbekannt ") == 0 && art.find('\n') != std::string::npos) {
        art.erase(0, art.find('\n') + 1);
    }
    art.erase(std::min(art.find('\n'), art.size()));
    const std::string::size_type textBeginn = art.find("): ");
    if (textBeginn != std::string::npos) {
        art.erase(textBeginn + 1);
    }
    return art;
}
