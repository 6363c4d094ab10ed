#include "util/DebugLevelSnapshot.h"

VemoprintDebugState_ vemoprintDebugState_ = {false, nullptr};

DebugLevelSnapshot::DebugLevelSnapshot() : m_previous(vemoprintDebugState_) {
    ::vemo::logger::Logger* logger = vemoprintCurrentDebugLogger_();
    vemoprintDebugState_.fixed = true;
    vemoprintDebugState_.logger = logger;
}

DebugLevelSnapshot::~DebugLevelSnapshot() { vemoprintDebugState_ = m_previous; }
