#include "ConsoleBeobachter.h"

#include <cstdio>

namespace example {

ConsoleBeobachter::ConsoleBeobachter(const std::vector<std::string>& artefactNames)
    : m_artefactNames(artefactNames), m_next(0) {}

void ConsoleBeobachter::druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) {
    if (phase == DRUCKPHASE_LESEN_DER_DATEN) {
        m_current = m_next < m_artefactNames.size() ? m_artefactNames[m_next] : "?";
        ++m_next;
    }
    std::printf("  [%s] Phase %d: %s (%d %%)\n", m_current.c_str(), static_cast<int>(phase), text.c_str(), prozent);
}

} // namespace example
