// Additions to the business-logic test helpers for the attendant and
// fixation tests: instance scopes, variables of a context, templates over
// named elements, and counting log lines of one message.
#pragma once

#include "businesslogic/BusinessLogicTestSupport.h"
#include "description/xml/XDBase.h"
#include "formatting/FormatContext.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"

#include <list>
#include <string>

namespace attendanttest {

using namespace bltest;

// Opens an instance scope that starts with a copy of the current one.
inline BaseIntrusivePtr<FormatContext> push(CaseRun& run, const std::string& name = "instanz") {
    return run.engine->newAndPushContext(name, true);
}
inline void pop(CaseRun& run) { run.engine->popContext(); }
inline BaseIntrusivePtr<FormatContext> root(CaseRun& run) { return run.engine->contextStack.back(); }

// The string variable of a context, or "<none>".
inline std::string text(const BaseIntrusivePtr<FormatContext>& context, const std::string& name) {
    std::string value;
    return context->variables->getStringVariable(name, value) ? value : "<none>";
}

// The int variable of a context, or -99.
inline int number(const BaseIntrusivePtr<FormatContext>& context, const std::string& name) {
    int value = -99;
    return context->variables->getIntVariable(name, value) ? value : -99;
}

inline BaseIntrusivePtr<DataField> field(const std::string& kennung, const std::string& wert) {
    FieldSpec spec;
    spec.kennung = kennung;
    spec.wert = wert;
    return makeField(spec);
}

// A page-description element with a name (or none).
class NamedElement : public XDBase {
public:
    explicit NamedElement(const std::string& name) : XDBase("vordruck") {
        parameter_map_t attributes;
        if (!name.empty()) {
            attributes["name"] = name;
        }
        setParameters(attributes);
    }
};

// A group template over an element (not owned).
class ElementTemplate : public vemo::print::formatting::templates::indexed::FormatTemplateAbstract {
public:
    explicit ElementTemplate(XDBase* element) : FormatTemplateAbstract(element, TEMPLATE_TYPE_GROUP) {}
};

class GroupInstance : public vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract {
public:
    explicit GroupInstance(vemo::print::formatting::templates::indexed::FormatTemplateAbstract* templ)
        : FormatTemplateInstanceGroupAbstract(INSTANCE_TYPE_GROUP, "G", templ) {}
    void addInstance(BaseIntrusivePtr<FormatTemplateInstanceAbstract>, BaseIntrusivePtr<AbstractDataItem>) override {}
    bool getInstance(const std::string&, BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) override { return false; }
};

using vemo::test::countLines;

// A fixation of class F run over a case: input map, a fresh export map per
// evaluate, the print mode and running mode set as a request sets them.
template <class F>
class FixationRun : public FixationCall<F> {
public:
    explicit FixationRun(const vemo::data::VEmOSteuerFallBase* fall, bool withService = true)
        : FixationCall<F>(fall, withService) {
        if (!this->run.engine->contextStack.empty()) {
            this->run.setGlobal("vemo.betriebsmodus", "2");
            this->run.setGlobalInt("vemoprint.framework.mode", 2);
        }
    }
    void input(const std::string& name, const std::string& value) { this->in->setStringVariable(name, value); }
    void add(const std::string& kennung, const std::string& wert) {
        FieldSpec spec;
        spec.kennung = kennung;
        spec.wert = wert;
        this->run.add(spec);
    }
    bool has(const std::string& name) const { return this->out->hasEntry(name); }
};

} // namespace attendanttest
