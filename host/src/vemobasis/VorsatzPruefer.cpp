#include "vemo/vemobasis/VorsatzPruefer.h"

namespace vemo {
namespace vemobasis {

VorsatzPruefer::VorsatzPruefer() = default;
VorsatzPruefer::~VorsatzPruefer() = default;

bool VorsatzPruefer::checkSteuernummerFormal(const std::string& steuernummer) const {
    if (steuernummer.size() != 13 || steuernummer[4] != '0')
        return false;
    for (char c : steuernummer) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace vemobasis
} // namespace vemo
