// Host file helpers (stand-in).
#pragma once

#include "vemo/HostExport.h"

#include <string>
#include <vector>

namespace vemo {
namespace util {

VEMOHOST_API bool fileExists(const std::string& path); // a regular file that exists

// Reads the whole file into a buffer allocated with malloc, stored in *buffer
// (which must be null on entry); the caller releases it with free. Returns the
// byte count, or (unsigned long)-1 on failure (then *buffer stays null).
VEMOHOST_API unsigned long readBinaryFromFile(const std::string& path, char** buffer);

// Appends the file's lines (without line ends; a trailing '\r' is removed).
VEMOHOST_API bool readStringFromFile(const std::string& path, std::vector<std::string>& lines);

// "/a/b/name.ext" gives directory "/a/b", base name "name", extension "ext";
// missing parts are empty.
VEMOHOST_API void extractPathFilenameExtension(const std::string& path, std::string& directory,
                                  std::string& baseName, std::string& extension);

// The platform's form of a path: '\' becomes '/'.
VEMOHOST_API std::string transformPath(const std::string& path);

// The part after the last '/' or '\' (the whole text when there is none).
VEMOHOST_API std::string getOnlyFilenameOfFullFilename(const std::string& path);

} // namespace util
} // namespace vemo
