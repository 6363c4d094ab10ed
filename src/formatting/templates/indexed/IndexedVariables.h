// Variable sets by index value (header only).
//
// Contract: getVariables(value, out) sets out and answers true when the value
// has a set; otherwise false, out unchanged. setVariables replaces the sets by
// a copy of the given ones (the maps shared); its own sets change nothing.
// Subclasses read the sets from an element (init) and look a key up.
#pragma once

#include "formatting/templates/indexed/IndexedVariablesAbstract.h"
#include "formatting/templates/indexed/_index_key_t.h"
#include "util/BaseIntrusivePtr.h"
#include "util/SimplyTypedMap.h"

#include <map>

class XDBase;

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

template <class T>
class IndexedVariables : public IndexedVariablesAbstract {
public:
    typedef std::map<T, BaseIntrusivePtr<SimplyTypedMap> > variables_map_t;

    ~IndexedVariables() override {}

    virtual bool getVariables(_index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& out) = 0;
    virtual bool init(XDBase* element) = 0;
    virtual bool getVariables(T value, BaseIntrusivePtr<SimplyTypedMap>& out) {
        typename variables_map_t::const_iterator it = variables.find(value);
        if (it == variables.end()) {
            return false;
        }
        out = it->second;
        return true;
    }
    virtual void setVariables(const variables_map_t& map) {
        if (&map != &variables) {
            variables = map;
        }
    }

    const variables_map_t& getVariableSets() const { return variables; }

protected:
    variables_map_t variables;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
