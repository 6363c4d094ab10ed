#include "druck/haru/atome/HaruFortsetzbar.h"

HaruFortsetzbar::~HaruFortsetzbar() {}
