#include "vemo/vemobasis/SecurityProvider.h"

#include <set>
#include <utility>

namespace vemo {
namespace vemobasis {

namespace {

std::set<std::pair<int, int>>& registry() {
    static std::set<std::pair<int, int>> entries; // (kind, id)
    return entries;
}

} // namespace

SecurityProvider::SecurityProvider() = default;
SecurityProvider::~SecurityProvider() = default;

bool SecurityProvider::isHersteller(int herstellerId, int hersteller) const {
    return registry().count(std::make_pair(hersteller, herstellerId)) != 0;
}

void SecurityProvider::registerHersteller(int herstellerId, int hersteller) {
    registry().insert(std::make_pair(hersteller, herstellerId));
}

void SecurityProvider::clearHersteller() { registry().clear(); }

} // namespace vemobasis
} // namespace vemo
