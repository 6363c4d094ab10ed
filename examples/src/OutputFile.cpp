#include "OutputFile.h"

#include <fstream>

namespace example {

bool OutputFile::write(const std::string& path, const vemo::util::VEmOBuffer& buffer, std::string& error) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    if (buffer.size() > 0) {
        out.write(reinterpret_cast<const char*>(buffer.getData()), static_cast<std::streamsize>(buffer.size()));
    }
    out.close();
    if (!out) {
        error = "Datei nicht schreibbar: " + path;
        return false;
    }
    return true;
}

} // namespace example
