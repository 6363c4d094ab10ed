// Installs a fresh global objectFactory for one test, with the engine's own
// classes, the data layer's, the synthetic data set factory and the engine
// doubles registered; the previous factory comes back afterwards.
#pragma once

#include "MemoryPageDescFactory.h"
#include "RecordingAttendant.h"
#include "RecordingOutputChannel.h"
#include "RecordingTemplateRenderer.h"
#include "StubTemplateTreeFactory.h"

#include "data/VemoDataInit.h"
#include "data/synthetic/SyntheticDataInit.h"
#include "formatting/FormatEngineRegistration.h"
#include "util/ObjectFactory.h"

namespace enginedoubles {

class EngineObjectFactoryScope {
public:
    EngineObjectFactoryScope() : m_previous(objectFactory) {
        objectFactory = new ObjectFactory("Allocator");
        vemoprint_formatting_init(objectFactory);
        vemoprint_vemodata_init(objectFactory);
        vemoprint_syntheticdata_init(objectFactory);
        objectFactory->registerAllocator("AllocatorRecordingOutputChannel", new AllocatorRecordingOutputChannel());
        objectFactory->registerAllocator("AllocatorStubTemplateTreeFactory", new AllocatorStubTemplateTreeFactory());
        objectFactory->registerAllocator("AllocatorRecordingTemplateRenderer",
                                         new AllocatorRecordingTemplateRenderer());
        objectFactory->registerAllocator("AllocatorRecordingAttendant", new AllocatorRecordingAttendant());
        objectFactory->registerAllocator("AllocatorRecordingService", new AllocatorRecordingService());
    }
    ~EngineObjectFactoryScope() {
        delete objectFactory;
        objectFactory = m_previous;
    }
    EngineObjectFactoryScope(const EngineObjectFactoryScope&) = delete;
    EngineObjectFactoryScope& operator=(const EngineObjectFactoryScope&) = delete;

private:
    ObjectFactory* m_previous;
};

} // namespace enginedoubles
