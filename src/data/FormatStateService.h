// Service that the engine hands the run's engine state before business logic
// runs, and registers in the format state under its service name.
//
// Contract: the service name is fixed at construction and differs from the
// component name ("**unbekannt**" until set). setFormatEngineState receives a
// state the service does not own; it must not be used after the run.
#pragma once

#include "data/AbstractService.h"

#include <string>

class FormatEngineState;

class FormatStateService : public vemo::print::util::AbstractService {
public:
    explicit FormatStateService(const std::string& serviceName);
    ~FormatStateService() override;

    virtual const std::string& getServiceName() const;
    virtual void setFormatEngineState(FormatEngineState* state) = 0;

private:
    const std::string m_serviceName;
};
