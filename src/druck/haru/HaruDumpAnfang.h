// The beginning of an element's dump: a stream buffer that keeps the first
// lines written to it, up to a byte limit, and refuses the rest, so that the
// stream writing to it stops (bad bit) and a container's children or a text
// past the limit are never copied.
//
// Contract: construct with the number of lines and the byte limit, hand it
// to a std::ostream for one dump, then read text(). Not copied.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

class HaruDumpAnfang : public std::streambuf {
public:
    HaruDumpAnfang(size_t zeilen, size_t grenze) : m_zeilen(zeilen), m_grenze(grenze) {}
    HaruDumpAnfang(const HaruDumpAnfang&) = delete;
    HaruDumpAnfang& operator=(const HaruDumpAnfang&) = delete;

    const std::string& text() const { return m_text; }

protected:
    int_type overflow(int_type zeichen) override;

private:
    size_t m_zeilen;
    size_t m_grenze;
    std::string m_text;
};
