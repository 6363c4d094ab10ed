#include "vemo/vemobasis/Echtfall.h"

#include "vemo/util/StringUtils.h"

namespace vemo {

bool istEchtfall(const std::string& testmerker, bool leerIstEchtfall) {
    std::string marker = util::trim(testmerker, " \t\r\n");
    if (marker.empty())
        return leerIstEchtfall;
    return marker.find_first_not_of('0') == std::string::npos;
}

} // namespace vemo
