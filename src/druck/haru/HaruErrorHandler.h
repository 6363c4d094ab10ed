// The PDF library's error handler: every library error becomes a
// HaruException with a German reason, the error code and the detail code.
//
// Contract: HaruError_handler is registered with HPDF_New and never returns.
// HaruError_getReason gives the reason text for a pair of codes.
#pragma once

#include <hpdf.h>

#include <string>

std::string HaruError_getReason(HPDF_STATUS errorCode, HPDF_STATUS detailCode);

void HPDF_STDCALL HaruError_handler(HPDF_STATUS errorCode, HPDF_STATUS detailCode, void* userData);
