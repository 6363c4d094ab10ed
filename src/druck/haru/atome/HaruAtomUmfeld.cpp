/*
 * Anchors the interface's virtual destructor in one translation unit.
 */
#include "druck/haru/atome/HaruAtomUmfeld.h"

HaruAtomUmfeld::~HaruAtomUmfeld() {}
