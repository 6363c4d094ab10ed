/*
 * Builds the tree of drawing atoms that mirrors a tree of print elements. An element that is a
 * DruckAtom is chosen by its type value and then confirmed by a cast, while rows and columns are
 * recognised by the cast alone. For a flow-text box, a row or a column, the factory and
 * fuegeKinderHinzu call each other, so a whole subtree is built before its root is returned.
 * Ownership runs down that tree: each container takes its children's atoms, and the caller
 * receives the root.
 */
#include "druck/haru/HaruAtomFabrik.h"

#include "druck/DruckFliesstextBox.h"
#include "druck/DruckLinie.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckSpalte.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckTextSeite.h"
#include "druck/DruckZeile.h"
#include "druck/haru/atome/HaruFliesstextBox.h"
#include "druck/haru/atome/HaruLinie.h"
#include "druck/haru/atome/HaruRechteck.h"
#include "druck/haru/atome/HaruSpalte.h"
#include "druck/haru/atome/HaruText.h"
#include "druck/haru/atome/HaruZeile.h"

namespace {

// Works for boxes, rows and columns alike through their container bases and keeps the children's
// order. A child without an atom still reaches addKind, as null.
void fuegeKinderHinzu(HaruAtomUmfeld* dokument, HaruContainer& container, const DruckContainer& druckContainer) {
    for (const ZeigerHandler<DruckElement>& kind : druckContainer.getKinder()) {
        container.addKind(HaruAtomFabrik_erzeuge(dokument, kind.get()));
    }
}

} // namespace

std::unique_ptr<HaruElement> HaruAtomFabrik_erzeuge(HaruAtomUmfeld* dokument, const DruckElement* element) {
    if (element == nullptr) {
        return nullptr;
    }
    // Type value and class must agree. If the cast fails, the case breaks out of the switch and
    // the result is null, so no atom ever holds an element of the wrong class.
    if (const DruckAtom* atom = dynamic_cast<const DruckAtom*>(element)) {
        switch (atom->getTyp()) {
        case DruckAtom::LINIE:
            if (const DruckLinie* linie = dynamic_cast<const DruckLinie*>(atom)) {
                return std::unique_ptr<HaruElement>(new HaruLinie(dokument, linie));
            }
            break;
        case DruckAtom::RECHTECK:
            if (const DruckRechteck* rechteck = dynamic_cast<const DruckRechteck*>(atom)) {
                return std::unique_ptr<HaruElement>(new HaruRechteck(dokument, rechteck));
            }
            break;
        case DruckAtom::TEXT:
            if (const DruckText* text = dynamic_cast<const DruckText*>(atom)) {
                return std::unique_ptr<HaruElement>(new HaruText(dokument, text, false));
            }
            break;
        case DruckAtom::TEXT_SEITE:
            if (const DruckTextSeite* text = dynamic_cast<const DruckTextSeite*>(atom)) {
                // All three text kinds share HaruText; this one alone passes true.
                return std::unique_ptr<HaruElement>(new HaruText(dokument, text, true));
            }
            break;
        case DruckAtom::TEXT_FREI:
            if (const DruckTextFrei* text = dynamic_cast<const DruckTextFrei*>(atom)) {
                return std::unique_ptr<HaruElement>(new HaruText(dokument, text, false));
            }
            break;
        case DruckAtom::FT_BOX:
            if (const DruckFliesstextBox* box = dynamic_cast<const DruckFliesstextBox*>(atom)) {
                // Held under its own type until the children are in, because filling needs the
                // container interface; release then hands the same object to the base pointer.
                std::unique_ptr<HaruFliesstextBox> haruBox(new HaruFliesstextBox(dokument, box));
                fuegeKinderHinzu(dokument, *haruBox, *box);
                return std::unique_ptr<HaruElement>(haruBox.release());
            }
            break;
        default:
            break;
        }
        // An element that is a DruckAtom ends here and is not tried as a row or column.
        return nullptr;
    }
    if (const DruckZeile* zeile = dynamic_cast<const DruckZeile*>(element)) {
        std::unique_ptr<HaruZeile> haruZeile(new HaruZeile(dokument, zeile));
        fuegeKinderHinzu(dokument, *haruZeile, *zeile);
        return std::unique_ptr<HaruElement>(haruZeile.release());
    }
    if (const DruckSpalte* spalte = dynamic_cast<const DruckSpalte*>(element)) {
        std::unique_ptr<HaruSpalte> haruSpalte(new HaruSpalte(dokument, spalte));
        fuegeKinderHinzu(dokument, *haruSpalte, *spalte);
        return std::unique_ptr<HaruElement>(haruSpalte.release());
    }
    return nullptr;
}
