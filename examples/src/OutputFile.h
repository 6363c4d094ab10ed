// Writes the bytes of an artefact's buffer into a file.
#pragma once

#include <vemo/util/VEmOBuffer.h>

#include <string>

namespace example {

class OutputFile {
public:
    // True when all bytes were written; error says why not.
    static bool write(const std::string& path, const vemo::util::VEmOBuffer& buffer, std::string& error);
};

} // namespace example
