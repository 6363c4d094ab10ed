// Process-wide table of host field formats for the one-character format
// codes of the synthetic CSV source.
//
// Contract: getInstance builds the table on first use (no lock) and keeps it
// for the life of the process. get never fails: an unknown code yields the
// format of "C". Every call for one code yields the same shared object.
#pragma once

#include <vemo/vemobasis/FeldFormat.h>

#include <map>
#include <string>

class SyntheticFormats {
public:
    static SyntheticFormats* getInstance();

    vemo::vemobasis::FeldFormatPtr get(std::string code) const;

private:
    SyntheticFormats();
    SyntheticFormats(const SyntheticFormats&) = delete;
    SyntheticFormats& operator=(const SyntheticFormats&) = delete;

    static SyntheticFormats* instance;

    std::map<std::string, vemo::vemobasis::FeldFormatPtr> m_formats;
};
