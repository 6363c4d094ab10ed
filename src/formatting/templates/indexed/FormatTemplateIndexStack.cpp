#include "formatting/templates/indexed/FormatTemplateIndexStack.h"

#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateIndexStack::FormatTemplateIndexStack() {}

FormatTemplateIndexStack::~FormatTemplateIndexStack() {}

void FormatTemplateIndexStack::addIndex(_index_key_t& key) {
    if (entries.find(key.name) != entries.end()) {
        throw IllegalStateException(
            vemo::util::getFormattedString(1024, "Index mit Namen=\"%s\" wird verschachtelt verwendet - Abbruch",
                                           key.name.c_str()),
            __FILE__, __LINE__);
    }
    entries.insert(std::make_pair(key.name, key));
}

bool FormatTemplateIndexStack::getIndex(const std::string& name, _index_key_t& out) {
    std::map<std::string, _index_key_t>::const_iterator it = entries.find(name);
    if (it == entries.end()) {
        return false;
    }
    out = it->second;
    return true;
}

void FormatTemplateIndexStack::removeIndex(const std::string& name) { entries.erase(name); }

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
