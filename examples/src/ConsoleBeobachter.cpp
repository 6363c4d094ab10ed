#include "ConsoleBeobachter.h"

#include <cstdio>

namespace example {

ConsoleBeobachter::ConsoleBeobachter(const std::string& artefactName) : m_artefactName(artefactName) {}

void ConsoleBeobachter::druckStatusGeaendert(druckphase_t phase, std::string text, int prozent) {
    std::printf("  [%s] Phase %d: %s (%d %%)\n", m_artefactName.c_str(), static_cast<int>(phase), text.c_str(),
                prozent);
}

} // namespace example
