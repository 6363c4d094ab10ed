// Host-facing print API.
//
// Contract (so far): isErsteSeiteDruck is the process-wide first-page flag;
// each artefact request sets it before anything reads it; the data layer
// only reads it. No lock: one host thread at a time.
#pragma once

class PrintAPI {
public:
    static bool isErsteSeiteDruck;
};
