// Start-up, shut-down and version texts of the component (plain C names).
//
// Contract:
// - init_vemoprint(): builds the global objectFactory anew (an earlier one is
//   deleted with its allocators), registers every creatable class, starts
//   the output channels and returns a new print API that the caller owns.
//   Nothing is thrown: on failure a FATAL line, objectFactory is null and the
//   result is null.
// - finalize_vemoprint(): stops the output channels and deletes the registry
//   (objectFactory null afterwards); print APIs stay the host's. May be
//   called again, also before any start-up. Nothing is thrown.
// - getVemoSharedLibProductversion / getVemoSharedLibFileversion(buffer):
//   copy "a, b, c, d" with its NUL (at most 16 bytes) into buffer and return
//   it; a null buffer gives null.
// Called from one thread, never while a request runs: called from inside a
// request (an observer), init_vemoprint writes a FATAL line and returns null,
// finalize_vemoprint writes a FATAL line and does nothing.
#pragma once

#include "IPrintAPI.h"
#include "util/Export.h"

extern "C" {
VEMOPRINT_API IPrintAPI* init_vemoprint();
VEMOPRINT_API void finalize_vemoprint();
VEMOPRINT_API char* getVemoSharedLibProductversion(char* buffer);
VEMOPRINT_API char* getVemoSharedLibFileversion(char* buffer);
}
