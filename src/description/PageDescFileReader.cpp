/*
 * Reads whole files for the development sources and derives the path of an override file from that
 * of a page description.
 */
#include "description/PageDescFileReader.h"

#include "util/PrintLog.h"

#include <vemo/util/FileUtils.h>

#include <cstdlib>
#include <memory>

namespace {
// The read buffer is released with free, so the default delete of unique_ptr would not fit.
struct FreeDeleter {
    void operator()(char* buffer) const { std::free(buffer); }
};
} // namespace

bool PageDescFileReader::read(const std::string& path, std::string& out) {
    if (!vemo::util::fileExists(path)) {
        return false;
    }
    char* raw = nullptr;
    const unsigned long count = vemo::util::readBinaryFromFile(path, &raw);
    // Taken over before the checks, so that the error return frees it too.
    std::unique_ptr<char, FreeDeleter> buffer(raw);
    // The largest unsigned value marks a failed read; out stays unchanged then.
    if (count == static_cast<unsigned long>(-1)) {
        VEMOPRINT_LOG_ERROR(256 + path.length(), "XML Seitenbeschreibung konnte nicht eingelesen werden: %s",
                            path.c_str());
        return false;
    }
    // An empty file is a success with empty text.
    if (count == 0 || buffer == nullptr) {
        out.clear();
    } else {
        out.assign(buffer.get(), count);
    }
    return true;
}

std::string PageDescFileReader::overridePath(const std::string& pageDescPath, const std::string& suffix) {
    std::string directory;
    std::string baseName;
    std::string extension;
    vemo::util::extractPathFilenameExtension(pageDescPath, directory, baseName, extension);
    // The suffix replaces the extension: "a/b.xml" with ".X.xml" becomes "a/b.X.xml", and without
    // a directory no leading slash is added.
    const std::string path = directory.empty() ? baseName + suffix : directory + "/" + baseName + suffix;
    return vemo::util::transformPath(path);
}
