// Base of every configurable component (input iterator, finder, output
// channel, renderer, factories, services, attendants).
//
// Contract: created by class name through the ObjectFactory with count 0 and
// held by BaseIntrusivePtr. Name is "**unbekannt**" and type code 0 until set.
// setParameters shares the given map (no copy); getParameters creates an
// empty map on first use and always hands out the same map.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BaseObject.h"
#include "util/Export.h"
#include "util/SimplyTypedMap.h"
#include "util/XMLConfigComponentConstants.h"

#include <string>

class VEMOPRINT_API XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent();
    ~XMLConfigComponent() override;

    virtual std::string getName() const;
    virtual int getTypeCode() const;
    virtual void setName(const std::string& name);
    virtual void setParameters(BaseIntrusivePtr<SimplyTypedMap>& parameters);
    virtual void getParameters(BaseIntrusivePtr<SimplyTypedMap>& out);
    virtual void setTypeCode(int typeCode);

private:
    std::string m_name;
    BaseIntrusivePtr<SimplyTypedMap> m_parameters;
    int32_t m_typeCode;
};
