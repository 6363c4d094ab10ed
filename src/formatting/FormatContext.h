// Named scope of variables with a link to the context that was current when
// it was opened.
//
// Contract: every operation acts on the context's own `variables` only; the
// parent is never consulted (what a child sees of its parent was copied into
// it when it was opened). The context owns `variables`; `parentContext` is not
// owned. getEntryInfoIterator hands out a new iterator that the caller owns.
// Held by BaseIntrusivePtr.
#pragma once

#include "util/BaseIntrusivePtr.h"
#include "util/BasicIterator.h"
#include "util/SimplyTypedMap.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

class FormatContext : public BaseObject {
public:
    typedef std::pair<std::string, SimplyTypedMap::entry_type_t> entry_info_t;

    FormatContext(std::string name, unsigned int id, FormatContext* parent);
    ~FormatContext() override;

    std::ostream& dump(std::ostream& out) const override;
    // Copies every entry of map into variables (shared entries). Null does
    // nothing; the own map is refused with an error line.
    virtual void addModifyEntries(SimplyTypedMap* map);
    // The same with other's own variables; the context itself is refused.
    virtual void addModifyEntries(FormatContext* other);
    virtual void getEntryInfoIterator(BasicIterator<entry_info_t>** out);
    virtual bool getEntryInfo(const std::string& name, entry_info_t& out);
    virtual std::string getName();
    virtual FormatContext* getParentContext();
    virtual bool hasEntry(std::string name);

    std::string name;
    BaseIntrusivePtr<SimplyTypedMap> variables;
    FormatContext* parentContext;
    uint32_t id;
};
