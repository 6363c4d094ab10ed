// One process-wide list of call events that the engine doubles append to, so
// a test can check the order of calls across parts. Clear it in SetUp.
#pragma once

#include <string>
#include <vector>

namespace enginedoubles {

inline std::vector<std::string>& testEventLog() {
    static std::vector<std::string> events;
    return events;
}

} // namespace enginedoubles
