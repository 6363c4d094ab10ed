/*
 * Keeps the start of a dump: with no put area set, each character reaches overflow, which stores
 * it until lines or bytes run out.
 */
#include "druck/haru/HaruDumpAnfang.h"

HaruDumpAnfang::int_type HaruDumpAnfang::overflow(int_type zeichen) {
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) {
        return traits_type::not_eof(zeichen);
    }
    if (m_zeilen == 0 || m_text.size() >= m_grenze) {
        return traits_type::eof();
    }
    const char c = traits_type::to_char_type(zeichen);
    m_text.push_back(c);
    if (c == '\n') {
        --m_zeilen;
    }
    return zeichen;
}
