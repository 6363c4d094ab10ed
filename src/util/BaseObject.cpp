#include "util/BaseObject.h"

BaseObject::~BaseObject() {}

std::ostream& BaseObject::dump(std::ostream& out) const {
    return dumpHeader(out, "BaseObject");
}

std::ostream& BaseObject::dumpHeader(std::ostream& out, const char* className) const {
    out << "**Dump of class: " << className << " , instance at: " << static_cast<const void*>(this) << "**";
    return out;
}
