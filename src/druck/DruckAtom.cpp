#include "druck/DruckAtom.h"

DruckAtom::~DruckAtom() {}

std::ostream& DruckAtom::dump(std::ostream& out) const {
    const int32_t typ = getTyp();
    const char* name = nullptr;
    switch (typ) {
    case LINIE:
        name = "LINIE";
        break;
    case FREI:
        name = "FREI";
        break;
    case RECHTECK:
        name = "RECHTECK";
        break;
    case TEXT_FREI:
        name = "TEXT_FREI";
        break;
    case TEXT:
    case TEXT_SEITE:
        return out;
    default:
        name = "Unbekannt";
        break;
    }
    out << "Typ: " << name << " (ID: " << typ << ")" << std::endl;
    return out;
}
