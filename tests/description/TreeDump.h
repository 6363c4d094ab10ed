// Readable dump of a parsed page-description tree for golden comparisons:
// one line per element with tag, tag id, class, id, references, the members
// bound from attributes (value, or "(-)" when not set) and the raw attributes.
#pragma once

#include "util/XMLConfigObject.h"

#include <string>

namespace desctest {

std::string dumpTree(XMLConfigObject* root);
// The class name of an element, without namespaces.
std::string classNameOf(XMLConfigObject* element);

} // namespace desctest
