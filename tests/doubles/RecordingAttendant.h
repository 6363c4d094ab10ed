// Attendant double (no behaviour of its own), and a recording data service.
#pragma once

#include "EventLog.h"

#include "data/FormatStateService.h"
#include "formatting/attendant/IteratorAttendant.h"
#include "util/ObjectAllocator.h"

#include <string>

namespace enginedoubles {

// Provides an attendant that adds nothing to its base class and a data service that notes the
// engine state it is given, each with an allocator so that an object factory can create it by
// name.
class RecordingAttendant : public IteratorAttendant {};

class AllocatorRecordingAttendant : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new RecordingAttendant(); }
};

class RecordingService : public FormatStateService {
public:
    explicit RecordingService(const std::string& serviceName = "RecordingService") : FormatStateService(serviceName) {}
    void setFormatEngineState(FormatEngineState* state) override {
        // The service name follows the colon, so several services in one test can be told apart in
        // the log.
        testEventLog().push_back("service.setFormatEngineState:" + getServiceName());
        receivedState = state;
    }
    // Plain pointer that takes no reference; use it only while the engine state is alive.
    FormatEngineState* receivedState = nullptr;
};

class AllocatorRecordingService : public ObjectAllocator {
public:
    BaseObject* allocate() override { return new RecordingService(); }
};

} // namespace enginedoubles
