// The host's handle for print requests, returned by init_vemoprint.
//
// Contract:
// - Call order: init_vemoprint, then any number of createArtefacts /
//   createArtefact calls one after the other (one thread), finalize_vemoprint.
//   The host owns the object and deletes it through the virtual destructor,
//   before or after finalize_vemoprint. A request after finalize_vemoprint
//   answers 610501007.
// - A request borrows the case, the artefacts (and their buffers), the
//   observer and the page-description source for the call; it never deletes
//   them and keeps nothing of them afterwards. A count-0 source comes back
//   with count 0.
// - While a request runs, its observer must not delete the API nor call
//   init_vemoprint / finalize_vemoprint. A host that does so anyway gets no
//   crash: the request ends with what it holds; createArtefacts starts no
//   further artefact (FATAL line, 99); init_vemoprint answers null and
//   finalize_vemoprint does nothing, each with a FATAL line.
// - Results: 0 success; 1 no data; 2 page description not loadable; 3
//   finalizing failed; 99 other failure; 610501007 not started;
//   610501008 no output channel (or unknown format / client: an ERROR and
//   a FATAL line); 610501009 begin failed; 610501010 content or output
//   buffer failed, or a variable substitution ran past its bounds (a buffer
//   that was empty before stays empty); 610501011 the engine could not be
//   built for the case. No exception leaves a request.
#pragma once

#include "description/PageDescFactory.h"
#include "util/BaseIntrusivePtr.h"
#include "util/Export.h"

#include <list>

namespace vemo {
namespace data {
class VEmOSteuerFallBase;
}
namespace print {
class Artefact;
class DruckStatusBeobachter;
} // namespace print
} // namespace vemo

class VEMOPRINT_API IPrintAPI {
public:
    enum vemoprint_mode_t : int {
        VEMOPRINT_MODE_UNKNOWN = 0,
        VEMOPRINT_MODE_PREVIEW = 1,
        VEMOPRINT_MODE_LIVE = 2,
        VEMOPRINT_MODE_DEBUG = 3
    };

    enum result_code_t : int {
        RESULT_OK = 0,
        RESULT_NO_DATA = 1,
        RESULT_UNLOADABLE_PAGE_DESCRIPTION = 2,
        RESULT_FINALIZE_FAILED = 3,
        RESULT_FAILURE = 99,
        RESULT_NO_OBJECT_FACTORY = 610501007,
        RESULT_NO_OUTPUT_CHANNEL = 610501008,
        RESULT_BEGIN_FAILED = 610501009,
        RESULT_CONTENT_FAILED = 610501010,
        RESULT_ENGINE_NOT_CREATED = 610501011
    };

    virtual ~IPrintAPI();

    // One case, several artefacts in list order; stops at the first non-zero
    // result and returns it (0 for an empty list). A null source: the host's
    // data service over the case.
    virtual int createArtefacts(const vemo::data::VEmOSteuerFallBase& steuerfall,
                                std::list<vemo::print::Artefact>& artefacts,
                                vemo::print::DruckStatusBeobachter* beobachter, PageDescFactory* source) = 0;
    // One artefact from the given source; the observer may be null.
    virtual int createArtefact(const vemo::data::VEmOSteuerFallBase& steuerfall, vemo::print::Artefact& artefact,
                               BaseIntrusivePtr<PageDescFactory> source,
                               vemo::print::DruckStatusBeobachter* beobachter) = 0;
};
