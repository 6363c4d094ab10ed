// Fixes the answer of VEMOPRINT_DEBUG_LOGGER() for its lifetime: the logger
// when debug was on at construction, else null. A hot loop that cannot pass
// the answer down (a parse building thousands of objects) asks once.
//
// Contract: a scope guard on the stack; snapshots nest, each restoring the
// previous answer. Debug turned on while one lives traces after it ends;
// turned off, the host logger itself drops the lines. Single-threaded, like
// the rest of the component.
#pragma once

#include "util/PrintLog.h"

class DebugLevelSnapshot {
public:
    DebugLevelSnapshot();
    ~DebugLevelSnapshot();

private:
    DebugLevelSnapshot(const DebugLevelSnapshot&) = delete;
    DebugLevelSnapshot& operator=(const DebugLevelSnapshot&) = delete;

    VemoprintDebugState_ m_previous;
};
