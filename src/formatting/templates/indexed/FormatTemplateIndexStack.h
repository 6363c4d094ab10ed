// The index values of the indexed blocks that enclose the point of the render
// walk, at most one per index-feature name (found by name, not by depth).
//
// Contract: addIndex throws IllegalStateException for a name already present
// (the stack is unchanged), so one feature cannot be nested in itself.
// getIndex copies the entry into out (false, out unchanged, when absent).
// removeIndex of an absent name does nothing. Held by its template context.
#pragma once

#include "formatting/templates/indexed/_index_key_t.h"

#include <map>
#include <string>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateIndexStack : public BaseObject {
public:
    FormatTemplateIndexStack();
    ~FormatTemplateIndexStack() override;

    virtual void addIndex(_index_key_t& key);
    virtual bool getIndex(const std::string& name, _index_key_t& out);
    virtual void removeIndex(const std::string& name);

    size_t getSize() const { return entries.size(); }

private:
    std::map<std::string, _index_key_t> entries;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
