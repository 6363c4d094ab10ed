// Progress observer that prints each phase of a request on standard output,
// naming the artefact: a new phase 1 starts the next name of the list.
#pragma once

#include <vemo/print/DruckStatusBeobachter.h>

#include <string>
#include <vector>

namespace example {

class ConsoleBeobachter : public vemo::print::DruckStatusBeobachter {
public:
    explicit ConsoleBeobachter(const std::vector<std::string>& artefactNames);
    void druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) override;

private:
    std::vector<std::string> m_artefactNames;
    size_t m_next;
    std::string m_current;
};

} // namespace example
