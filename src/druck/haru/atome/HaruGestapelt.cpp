/*
 * Holds nothing but the destructor; the piece queries are answered inline by m_stapel.
 */
#include "druck/haru/atome/HaruGestapelt.h"

HaruGestapelt::~HaruGestapelt() {}
