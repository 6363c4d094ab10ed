// Component interface of format finders: which format template (XDVorlage)
// applies to a template id at this moment of the run.
//
// Contract: set the component parameters, call init() once with the root of
// the parsed page description, then getFormat() during the run. A format is a
// template of the parsed page description: never owned by the caller, null
// when there is none.
#pragma once

#include "util/XMLConfigComponent.h"

#include <string>

class FormatEngineState;
class XDConfig;
class XDFormatable;
class XDVorlage;

class FormatAbstractFinder : public XMLConfigComponent {
public:
    ~FormatAbstractFinder() override {}

    virtual void init(XDConfig* root) = 0;
    // The format for the element's format reference (vorlageRef).
    virtual XDVorlage* getFormat(FormatEngineState* state, XDFormatable* element) = 0;
    // The format for a template id.
    virtual XDVorlage* getFormat(FormatEngineState* state, std::string const& id) = 0;
};
