// Tag class of "indexierterblock" and its aliases "vordruck",
// "untersachbereich", "mehrfachblock" and "mzi": content that repeats once per
// value of a data-item property.
//
// Contract:
// - setParameters (called once by the parser) fills in "indexgroesse",
//   "beginaufruf" and "endeaufruf" for an alias (replacing what the page
//   description wrote), renames the element to "indexierterblock" and
//   remembers the tag it was written with (getWrappedTagId: 34, 8, 35, 16, 11).
//   It throws IllegalStateException for a tag without mapping and
//   IncorrectXMLException when "indexgroesse" is missing or empty.
// - The strategy class names come from the attributes "updatestrategie" and
//   "selectstrategie", with the defaults FormatTemplateUpdateStrategyIndexed
//   and FormatTemplateSelectStrategyIndexed when absent or empty.
// - Read only after the parse.
#pragma once

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"

#include <string>

namespace vemo {
namespace print {
namespace description {
namespace xml {

class XDIndexierterBlock : public XDBase, public XDFormatable {
public:
    static const char* const DEFAULT_UPDATE_STRATEGY; // "FormatTemplateUpdateStrategyIndexed"
    static const char* const DEFAULT_SELECT_STRATEGY; // "FormatTemplateSelectStrategyIndexed"

    explicit XDIndexierterBlock(const std::string& tagName);
    ~XDIndexierterBlock() override;

    using XDBase::dump;

    static XMLConfigObject* allocate(std::string& tagName, void* userDatum);

    void setParameters(parameter_map_t parameters) override;
    // The tag id of the tag the element was written with; 0 before setParameters.
    virtual unsigned int getWrappedTagId();

    // The grouping property in the form name{T}.
    std::string getIndexSize() const { return m_indexSize; }
    bool isIndexSizeSet() const { return m_indexSizeSet; }
    std::string getUpdateStrategyClass() const {
        return m_updateStrategy.empty() ? std::string(DEFAULT_UPDATE_STRATEGY) : m_updateStrategy;
    }
    bool isUpdateStrategyClassSet() const { return m_updateStrategySet; }
    std::string getSelectStrategyClass() const {
        return m_selectStrategy.empty() ? std::string(DEFAULT_SELECT_STRATEGY) : m_selectStrategy;
    }
    bool isSelectStrategyClassSet() const { return m_selectStrategySet; }
    std::string getBeginCall() const { return m_beginCall; }
    bool isBeginCallSet() const { return m_beginCallSet; }
    std::string getEndCall() const { return m_endCall; }
    bool isEndCallSet() const { return m_endCallSet; }

private:
    std::string m_indexSize;
    bool m_indexSizeSet;
    std::string m_updateStrategy; // empty: the default (as for m_selectStrategy)
    bool m_updateStrategySet;
    std::string m_selectStrategy;
    bool m_selectStrategySet;
    std::string m_beginCall;
    bool m_beginCallSet;
    std::string m_endCall;
    bool m_endCallSet;
    unsigned int m_wrappedTagId;
};

} // namespace xml
} // namespace description
} // namespace print
} // namespace vemo
