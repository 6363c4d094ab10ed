// Base of every condition class that a conditional template names in the
// "auswerten" attribute of its "bedingung" element.
//
// Contract: created by class name through the object factory (count 0, the
// caller owns it), then setParameters() once with the element's attributes;
// evaluate() may be called any number of times on the engine's one thread.
// The map argument of evaluate() is always null (settings come from the
// parameters, data from the format state). getParameter() leaves value
// untouched when the name is missing.
#pragma once

#include "util/BaseObject.h"

#include <map>
#include <string>

class FormatState;

namespace vemo {
namespace print {
namespace formatting {
namespace finder {

class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    typedef std::map<std::string, std::string> parameter_map_t;

    FormatConditionalAssignmentPredicate();
    ~FormatConditionalAssignmentPredicate() override;

    virtual bool evaluate(FormatState* state, std::map<std::string, std::string>* map) = 0;
    virtual bool getParameter(const std::string& name, std::string& value);
    virtual void setParameters(const std::map<std::string, std::string>& newParameters);

protected:
    parameter_map_t parameters;
};

} // namespace finder
} // namespace formatting
} // namespace print
} // namespace vemo
