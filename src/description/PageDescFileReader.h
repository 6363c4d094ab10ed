// File access of the development page-description sources.
//
// Contract: read() replaces out by the file's bytes, unchanged (no encoding
// or line-end conversion), and returns true; a missing file gives false
// without a message, an unreadable one false after an error line.
// overridePath() is the path of the configuration override that belongs to a
// page-description path: its directory, base name and suffix (no directory
// part when the path has none), in the platform's form.
#pragma once

#include <string>

class PageDescFileReader {
public:
    static bool read(const std::string& path, std::string& out);
    static std::string overridePath(const std::string& pageDescPath, const std::string& suffix);
};
