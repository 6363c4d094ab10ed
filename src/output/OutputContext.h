// Read-only snapshot of a FormatContext, carried by an output node.
//
// Contract: the constructor copies the source's name, id and own entries into
// a private context without parent (entries shared, never changed in place),
// so later writes to the source do not reach the snapshot. A null source
// throws IllegalArgumentException. getEntryInfoIterator hands out a new
// iterator that the caller owns. Typed reads of an entry of another type throw
// IllegalArgumentException (from the typed map).
#pragma once

#include "formatting/FormatContext.h"
#include "util/BaseIntrusivePtr.h"
#include "util/BasicIterator.h"
#include "util/SimplyTypedMap.h"

#include <ostream>
#include <string>

class OutputContext : public BaseObject {
public:
    typedef FormatContext::entry_info_t entry_info_t;

    explicit OutputContext(BaseIntrusivePtr<FormatContext> source);
    ~OutputContext() override;

    std::ostream& dump(std::ostream& out) const override;
    virtual void getEntryInfoIterator(BasicIterator<entry_info_t>** out);
    virtual bool getEntryInfo(const std::string& name, entry_info_t& out);
    virtual std::string getName();
    virtual bool hasEntry(std::string name);

    bool getStringVariable(const std::string& name, std::string& out);
    // The same; literal tells whether the entry holds text from the tax case.
    bool getStringVariable(const std::string& name, std::string& out, bool& literal);
    bool getIntVariable(const std::string& name, int& out);
    bool getUnsignedVariable(const std::string& name, unsigned int& out);

    // The private context (its id is the id of the source context).
    BaseIntrusivePtr<FormatContext> formatContext;
};
