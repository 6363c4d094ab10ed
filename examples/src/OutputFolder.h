// The folder the example host writes its files into.
#pragma once

#include <string>

namespace example {

class OutputFolder {
public:
    // True when path is a folder, made with its missing parent folders if need be; error says why not.
    static bool create(const std::string& path, std::string& error);
};

} // namespace example
