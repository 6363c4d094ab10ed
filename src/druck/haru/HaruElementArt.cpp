#include "druck/haru/HaruElementArt.h"

#include "druck/DruckElement.h"

#include <algorithm>
#include <sstream>

std::string HaruElementArt_name(const DruckElement& element) {
    std::ostringstream dump;
    element.dump(dump);
    // A text's dump goes on with its text; a kind the atom line does not know is named by the line after it.
    std::string art = dump.str();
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
