// Source of one page description: its text, an optional configuration
// override document and the name under which its parsed form is cached.
//
// Contract: implemented by the component's sources and possibly by the host.
// loadPageDesc fills xml and returns true, or returns false (xml then
// undefined for the caller); loadCustomConfiguration returns true only when
// it filled xml with an override document; getPageDescName names the
// document that loadPageDesc delivers (equal names, same document).
// Held by BaseIntrusivePtr; used by one thread at a time.
#pragma once

#include "util/BaseObject.h"
#include "util/Export.h"

#include <string>

class VEMOPRINT_API PageDescFactory : public BaseObject {
public:
    PageDescFactory();
    ~PageDescFactory() override;

    virtual bool loadPageDesc(std::string& xml) = 0;
    virtual bool loadCustomConfiguration(std::string& xml) = 0;
    virtual std::string getPageDescName() = 0;
};
