/*
 * Counts the pages opened for one PDF file and ends the output by an exception at the limit. The
 * test precedes the increment: page 10000 still passes, and the next call throws with the count
 * unchanged.
 */
#include "druck/haru/HaruSeitenBudget.h"

#include "util/OutputChannelException.h"
#include "util/PrintLog.h"

#include <vemo/util/StringUtils.h>

HaruSeitenBudget::HaruSeitenBudget() : m_belegt(0) {}

void HaruSeitenBudget::belege() {
    if (m_belegt >= MAX_SEITEN) {
        erschoepft();
    }
    ++m_belegt;
}

void HaruSeitenBudget::erschoepft() const {
    const std::string grund = vemo::util::getFormattedString(
        128, "Seitenlimit erreicht: hoechstens %d Seiten je Datei - Abbruch", static_cast<int>(MAX_SEITEN));
    VEMOPRINT_LOGTEXT_FATAL(grund);
    throw OutputChannelException(grund, __FILE__, __LINE__, OutputChannelException::AUSGABE_UNVOLLSTAENDIG);
}
