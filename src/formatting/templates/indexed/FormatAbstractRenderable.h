// Base of what the renderer renders (the templates of the tree).
//
// Contract: getFormatId is the element's format reference ("vorlageRef") or
// empty; hasFormatId is true only for a formattable element whose reference is
// set; getXMLConfigObject is the page-description element the template was
// built from (owned by the parsed page description, not by the caller).
#pragma once

#include "util/BaseObject.h"

#include <string>

class XDBase;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatAbstractRenderable : public BaseObject {
public:
    ~FormatAbstractRenderable() override {}

    virtual std::string getFormatId() = 0;
    virtual bool hasFormatId() = 0;
    virtual XDBase* getXMLConfigObject() const = 0;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
