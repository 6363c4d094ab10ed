/*
 * Gives TOLERANZ its out-of-class definition and the interface its destructor.
 */
#include "druck/haru/atome/HaruFortsetzbar.h"

constexpr float HaruFortsetzbar::TOLERANZ;

HaruFortsetzbar::~HaruFortsetzbar() {}
