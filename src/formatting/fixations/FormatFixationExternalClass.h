// Base of the business-logic fixation classes that a "fixierungsklasse"
// element names by class name.
//
// Contract: created through the object factory for one run; evaluate() gets
// the run's format state, the requested export-variable names, the element's
// variables (in, read only) and an empty map (out) that must receive every
// export variable; finalize() follows once in the same run. The maps belong
// to the caller and live for the call. The helpers below log their failures
// and return false; scopes other than 1 and 2 throw IllegalArgumentException.
#pragma once

#include "businesslogic/FormatState.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"

#include <list>
#include <string>

class DataSetServiceVEmODataImpl;
class FormatStateVariables;
class SimplyTypedMap;

class FormatFixationExternalClass : public BaseObject {
public:
    static const std::string DATASET_SERVICE_NAME; // "DataSetServiceVEmOData"

    FormatFixationExternalClass();
    ~FormatFixationExternalClass() override;

    virtual void evaluate(FormatState* state, std::list<std::string> exportVariables, SimplyTypedMap* in,
                          SimplyTypedMap* out) = 0;
    virtual void finalize(FormatState* state) = 0;
    // out[varName] = prefix + the value of the case's field fieldId. A missing
    // field logs an error unless optional.
    virtual bool exportDataField(FormatState* state, const std::string& fieldId, SimplyTypedMap* out,
                                 const std::string& varName, bool optional, const std::string& prefix);

    bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceVEmODataImpl>& service);
    bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                      BaseIntrusivePtr<FormatStateVariables>& variables);
};
