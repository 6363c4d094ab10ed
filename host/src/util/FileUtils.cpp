#include "vemo/util/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace vemo {
namespace util {

bool fileExists(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

unsigned long readBinaryFromFile(const std::string& path, char** buffer) {
    const unsigned long failed = static_cast<unsigned long>(-1);
    if (buffer == nullptr || *buffer != nullptr || !fileExists(path))
        return failed;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return failed;
    size_t capacity = 4096;
    size_t size = 0;
    char* data = static_cast<char*>(std::malloc(capacity + 1));
    bool ok = data != nullptr;
    while (ok) {
        if (size == capacity) {
            capacity *= 2;
            char* bigger = static_cast<char*>(std::realloc(data, capacity + 1));
            if (bigger == nullptr) {
                ok = false;
                break;
            }
            data = bigger;
        }
        size_t n = std::fread(data + size, 1, capacity - size, file);
        size += n;
        if (n == 0) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    if (!ok) {
        std::free(data);
        return failed;
    }
    data[size] = '\0'; // a terminator for callers that treat the bytes as text
    *buffer = data;
    return static_cast<unsigned long>(size);
}

bool readStringFromFile(const std::string& path, std::vector<std::string>& lines) {
    if (!fileExists(path))
        return false;
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return !in.bad();
}

namespace {

size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

} // namespace

void extractPathFilenameExtension(const std::string& path, std::string& directory, std::string& baseName,
                                  std::string& extension) {
    size_t sep = lastSeparator(path);
    std::string fileName;
    if (sep == std::string::npos) {
        directory.clear();
        fileName = path;
    } else {
        directory = sep == 0 ? path.substr(0, 1) : path.substr(0, sep);
        fileName = path.substr(sep + 1);
    }
    size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot == 0) {
        baseName = fileName;
        extension.clear();
    } else {
        baseName = fileName.substr(0, dot);
        extension = fileName.substr(dot + 1);
    }
}

std::string transformPath(const std::string& path) {
    std::string result(path);
    for (char& c : result) {
        if (c == '\\')
            c = '/';
    }
    return result;
}

std::string getOnlyFilenameOfFullFilename(const std::string& path) {
    size_t sep = lastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

} // namespace util
} // namespace vemo
