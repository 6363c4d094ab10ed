// Base of the elements of a page description's "fixierungen" section.
//
// Contract: built by the page-description parser (attributes bound after
// construction) and owned by the parsed document, so one element is
// evaluated again on every request that uses the cached document. Per run the
// evaluator calls evaluate(), then (when hasToBeRendered()) asks the finder
// for getFormatId(), then finalize(). The engine state passed in must hold a
// current context.
#pragma once

#include "description/xml/XDBase.h"

#include <string>

class FormatEngineState;

class FormatFixation : public XDBase {
public:
    explicit FormatFixation(std::string& tagname);
    ~FormatFixation() override;

    virtual void evaluate(FormatEngineState* state) = 0;
    virtual void finalize(FormatEngineState* state) = 0;
    // The "vorlageRef" value; empty when the attribute is missing.
    virtual std::string getFormatId();
    virtual bool hasToBeRendered() = 0;

    bool isVorlageRefSet() const { return vorlageRefSet; }

protected:
    std::string vorlageRef;
    bool vorlageRefSet;
};
