// Small helpers of the page-description tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace desctest {

inline std::string testDataPath(const std::string& relative) {
    return std::string(VEMO_TEST_DATA_DIR) + "/" + relative;
}

inline std::string readFileBytes(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The reason of a component exception: the text after the first ", Grund: ".
inline std::string reasonOf(const std::string& message) {
    const std::string marker = ", Grund: ";
    const size_t pos = message.find(marker);
    return pos == std::string::npos ? message : message.substr(pos + marker.size());
}

// <vemoprint> with levels - 1 nested blocks, optionally left unclosed.
inline std::string nested(int levels, bool closed) {
    std::string xml = "<vemoprint>";
    for (int i = 1; i < levels; ++i) {
        xml += "<block>";
    }
    if (closed) {
        for (int i = 1; i < levels; ++i) {
            xml += "</block>";
        }
        xml += "</vemoprint>";
    }
    return xml;
}

} // namespace desctest
