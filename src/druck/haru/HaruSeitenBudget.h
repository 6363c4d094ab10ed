// The page budget of one PDF file: every page that any document of the file
// opens is counted, at most MAX_SEITEN in the whole file.
//
// Contract: one per library document, made before its first page and asked
// by HaruDokument before each page it adds; not copied. belege() past the
// limit logs a FATAL line naming the limit and throws OutputChannelException
// with OutputChannelException::AUSGABE_UNVOLLSTAENDIG, so that drawing stops
// and no truncated PDF is handed over.
#pragma once

#include <cstdint>

class HaruSeitenBudget {
public:
    static constexpr int32_t MAX_SEITEN = 10000;

    HaruSeitenBudget();
    HaruSeitenBudget(const HaruSeitenBudget&) = delete;
    HaruSeitenBudget& operator=(const HaruSeitenBudget&) = delete;

    // Takes one page of the budget, or throws when none is left.
    void belege();
    // Ends drawing because the file would need more pages: logs and throws.
    [[noreturn]] void erschoepft() const;
    int32_t getBelegt() const { return m_belegt; }

private:
    int32_t m_belegt;
};
