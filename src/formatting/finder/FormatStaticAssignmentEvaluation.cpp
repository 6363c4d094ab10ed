/*
 * Hands back the pointer given at construction on each request, so the engine state may be null.
 */
#include "formatting/finder/FormatStaticAssignmentEvaluation.h"

FormatStaticAssignmentEvaluation::FormatStaticAssignmentEvaluation(XDVorlage* staticFormat) : format(staticFormat) {}

FormatStaticAssignmentEvaluation::~FormatStaticAssignmentEvaluation() {}

XDVorlage* FormatStaticAssignmentEvaluation::getFormat(FormatEngineState*) { return format; }
