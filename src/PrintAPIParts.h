// What a print request needs of its API: the engine factory, the progress
// observable and the host's typed map.
//
// Contract: the API holds the parts by a counted reference for its life and
// every request holds one for the call, so a request outlives an API that
// its host deletes meanwhile (from an observer). The API's destructor clears
// apiAlive; a request reads it only to stop a list of artefacts. Destroying
// the parts destroys the typed map, then the observable, then the factory.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

#include <vemo/util/VemoTypedMap.h>

namespace vemo {
namespace print {
namespace formatting {
class FormatEngineFactory;
}
namespace reporting {
namespace observable {
class PrintStateObservable;
}
} // namespace reporting
} // namespace print
} // namespace vemo

class PrintAPIParts : public BaseObject {
public:
    explicit PrintAPIParts(BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory>& factory);
    ~PrintAPIParts() override;
    PrintAPIParts(const PrintAPIParts&) = delete;
    PrintAPIParts& operator=(const PrintAPIParts&) = delete;

    BaseIntrusivePtr<vemo::print::formatting::FormatEngineFactory> engineFactory;
    BaseIntrusivePtr<vemo::print::reporting::observable::PrintStateObservable> observable;
    vemo::util::VemoTypedMap typedMap;
    bool apiAlive;
};
