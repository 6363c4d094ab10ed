// Progress observer that prints each phase of a request on standard output.
#pragma once

#include <vemo/print/DruckStatusBeobachter.h>

#include <string>

namespace example {

class ConsoleBeobachter : public vemo::print::DruckStatusBeobachter {
public:
    explicit ConsoleBeobachter(const std::string& artefactName);
    void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) override;

private:
    std::string m_artefactName;
};

} // namespace example
