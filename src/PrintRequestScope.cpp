/*
 * Counts live scope objects, so isRunning stays true until the outermost ends.
 */
#include "PrintRequestScope.h"

int PrintRequestScope::s_running = 0;

PrintRequestScope::PrintRequestScope() { ++s_running; }

PrintRequestScope::~PrintRequestScope() { --s_running; }

bool PrintRequestScope::isRunning() { return s_running > 0; }
