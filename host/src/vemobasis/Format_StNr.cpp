#include "vemo/vemobasis/Format_StNr.h"

#include "vemo/vemobasis/VorsatzPruefer.h"

#include <cstring>
#include <string>

namespace vemo {
namespace vemobasis {

void Format_StNr(const char* in, char* out) {
    if (out == nullptr)
        return;
    out[0] = '\0';
    if (in == nullptr)
        return;
    const size_t maxChars = STNR_FORMAT_BUFFER_SIZE - 1;
    std::string value(in, ::strnlen(in, 13 + 1));
    std::string result;
    if (VorsatzPruefer().checkSteuernummerFormal(value)) {
        result = value.substr(0, 4) + "/" + value.substr(5, 3) + "/" + value.substr(8, 5);
    } else {
        result.assign(in, ::strnlen(in, maxChars));
    }
    std::memcpy(out, result.data(), result.size());
    out[result.size()] = '\0';
}

} // namespace vemobasis
} // namespace vemo
