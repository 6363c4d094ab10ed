/*
 * Defines the empty destructor out of line and nothing else.
 */
#include "druck/haru/atome/HaruStapelAtom.h"

HaruStapelAtom::~HaruStapelAtom() {}
