#include "formatting/finder/FormatAssignmentEvaluation.h"

FormatAssignmentEvaluation::FormatAssignmentEvaluation() {}

FormatAssignmentEvaluation::~FormatAssignmentEvaluation() {}
