#include "OutputFolder.h"

#include <filesystem>
#include <system_error>

namespace example {

bool OutputFolder::create(const std::string& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    std::error_code ignored;
    if (!code && !std::filesystem::is_directory(path, ignored)) {
        code = std::make_error_code(std::errc::not_a_directory);
    }
    if (code) {
        error = "Ausgabeordner nicht anlegbar: " + path + " (" + code.message() + ")";
        return false;
    }
    return true;
}

} // namespace example
