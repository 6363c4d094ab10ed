// The drawing atoms of print elements.
//
// Contract: HaruAtomFabrik_erzeuge answers the atom of an element, with the
// atoms of its children for a row, a column or a flow-text box (a child
// without an atom is left out), or null for null and for an element of a
// kind that has no atom. The atoms keep the document and the elements
// without owning them.
#pragma once

#include <memory>

class DruckElement;
class HaruAtomUmfeld;
class HaruElement;

std::unique_ptr<HaruElement> HaruAtomFabrik_erzeuge(HaruAtomUmfeld* dokument, const DruckElement* element);
