#include "PrintAPI.h"

bool PrintAPI::isErsteSeiteDruck = false;
