// The page-description sources trace all their exits.
#pragma once

#include "util/PrintTraceScope.h"

typedef PrintTraceScope PageDescTraceScope;
