// Helpers for the business-logic tests: fields built from properties, and a
// run over a stand-in case (engine state with root context, a field set
// whose id names the case, the data-set service in the format state).
#pragma once

#include "businesslogic/FormatState.h"
#include "businesslogic/FormatStateVariables.h"
#include "data/AbstractDataItemIdFactory.h"
#include "data/AbstractDataItemSet.h"
#include "data/DataItemDataField.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"
#include "support/LogLineSupport.h"
#include "util/BaseIntrusivePtr.h"
#include "util/LiteralText.h"
#include "util/SimplyTypedMap.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <string>

namespace bltest {

typedef DataItemSetVEmOData P;
typedef boost::shared_ptr<vemo::util::VemoTypedMap> Props;

// What a field item carries; unset parts are left out of the item.
struct FieldSpec {
    std::string kennung;
    std::string wert;
    std::string kennzahl;
    std::string sachbereich;
    int mzi = 0;      // 0: no MZI property
    unsigned usb = 0; // 0: no sub-area property
    std::string sonderdruck;
    vemo::util::FeldFormatPtr format;
    std::map<std::string, std::string> extra; // further string properties
};

inline BaseIntrusivePtr<AbstractDataItem> makeItem(const FieldSpec& spec) {
    Props p(new vemo::util::VemoTypedMap());
    p->insert<std::string>(P::PROPERTY_FELDKENNUNG, spec.kennung);
    p->insert<std::string>(P::PROPERTY_WERT, spec.wert);
    if (!spec.kennzahl.empty()) {
        p->insert<std::string>(P::PROPERTY_KENNZAHL, spec.kennzahl);
    }
    if (!spec.sachbereich.empty()) {
        p->insert<std::string>(P::PROPERTY_SACHBEREICH, spec.sachbereich);
    }
    if (spec.mzi != 0) {
        p->insert<int>(P::PROPERTY_MZI, spec.mzi);
    }
    if (spec.usb != 0) {
        p->insert<unsigned>(P::PROPERTY_UNTERSACHBEREICH, spec.usb);
    }
    if (!spec.sonderdruck.empty()) {
        p->insert<std::string>(P::PROPERTY_SONDERDRUCK, spec.sonderdruck);
    }
    if (spec.format) {
        p->insert<vemo::util::FeldFormatPtr>(P::PROPERTY_FELDFORMAT, spec.format);
    }
    for (const auto& entry : spec.extra) {
        p->insert<std::string>(entry.first, entry.second);
    }
    return new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(spec.kennung), p);
}

inline BaseIntrusivePtr<DataField> makeField(const FieldSpec& spec) {
    return BaseIntrusivePtr<DataField>(new DataItemDataField(makeItem(spec)));
}

// A DataField that is not a DataItemDataField.
class PlainField : public DataField {
public:
    PlainField() : DataField("plain", "text") {}
    vemo::vemobasis::FeldFormatPtr getFeldFormat() const override { return vemo::vemobasis::FeldFormatPtr(); }
};

// Field items by Kennung; the set's id names the case.
class CaseFieldSet : public AbstractDataItemSet {
public:
    explicit CaseFieldSet(const vemo::data::VEmOSteuerFallBase* fall)
        : AbstractDataItemSet(new AbstractDataItemIdFactory()), fall(fall) {
        m_idFactory->addDataItemIdFeature(P::PROPERTY_FELDKENNUNG, VEMO_PRINT_BASIC_TYPE_STRING);
    }
    void add(const FieldSpec& spec) { items[spec.kennung] = makeItem(spec); }
    void allDataItems(item_iterator_t** out) override { *out = nullptr; }
    bool getDataItem(BaseIntrusivePtr<DataItemId>& id, BaseIntrusivePtr<AbstractDataItem>& out) override {
        auto it = items.find(id->toString());
        if (it == items.end()) {
            return false;
        }
        out = it->second;
        return true;
    }
    BaseIntrusivePtr<DataItemSetId> getId() const override { return new DataItemSetIdSteuerfall(fall); }

    const vemo::data::VEmOSteuerFallBase* fall;
    std::map<std::string, BaseIntrusivePtr<AbstractDataItem>> items;
};

// Registers a data-set service over the engine state in its format state,
// as a request does.
inline void addDataSetService(FormatEngineState* engine) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service(new DataSetServiceVEmODataImpl());
    service->setFormatEngineState(engine);
    BaseIntrusivePtr<vemo::print::util::AbstractService> asService(service);
    engine->formatState->addService("DataSetServiceVEmOData", asService);
}

// One run over a case: root context, field set, data-set service.
class CaseRun {
public:
    explicit CaseRun(const vemo::data::VEmOSteuerFallBase* fall, bool withService = true, bool withRoot = true)
        : fields(new CaseFieldSet(fall)) {
        std::string code = "ESt";
        engine = new FormatEngineState(code);
        if (withRoot) {
            engine->newAndPushContext("_rootContext_", false);
        }
        BaseIntrusivePtr<AbstractDataItemSet> set(fields);
        engine->setDataItemSet(set);
        if (withService) {
            addDataSetService(engine.get());
        }
    }
    FormatState* state() const { return engine->formatState; }
    void add(const FieldSpec& spec) { fields->add(spec); }
    // Opens a local context (with a copy of the enclosing one's entries when inherit).
    void pushLocal(bool inherit = true) { engine->newAndPushContext("lokal", inherit); }
    BaseIntrusivePtr<FormatStateVariables> vars(FormatState::variable_scope_t scope) const {
        BaseIntrusivePtr<FormatStateVariables> out;
        engine->formatState->getVariables(out, scope);
        return out;
    }
    BaseIntrusivePtr<FormatStateVariables> global() const { return vars(FormatState::VARIABLE_SCOPE_GLOBAL); }
    void setGlobal(const std::string& name, const std::string& value) { global()->setStringVariable(name, value); }
    void setGlobalInt(const std::string& name, int value) { global()->getVariableMap()->setIntVariable(name, value); }
    // Without guards, as readers other than substitution see it.
    std::string globalText(const std::string& name) const {
        std::string value = "<unset>";
        global()->getStringVariable(name, value);
        return LiteralText::withoutGuards(value);
    }
    void setCurrent(BaseIntrusivePtr<DataField> field) {
        engine->dataFieldStack.clear();
        if (field) {
            engine->dataFieldStack.push_front(field);
        }
    }

    BaseIntrusivePtr<FormatEngineState> engine;
    BaseIntrusivePtr<CaseFieldSet> fields;
};

// A string variable as readers other than substitution see it (no guards).
inline std::string valueOf(SimplyTypedMap& map, const std::string& name) {
    std::string value = "<unset>";
    map.getStringVariable(name, value);
    return LiteralText::withoutGuards(value);
}

// A fixation of class F run over a case: an input map, a fresh export map
// per evaluate.
template <class F>
class FixationCall {
public:
    explicit FixationCall(const vemo::data::VEmOSteuerFallBase* fall, bool withService = true)
        : run(fall, withService) {}
    void evaluate() {
        out = new SimplyTypedMap();
        fixation.evaluate(run.state(), std::list<std::string>(), in.get(), out.get());
    }
    std::string exported(const std::string& name) const { return valueOf(*out, name); }

    CaseRun run;
    F fixation;
    BaseIntrusivePtr<SimplyTypedMap> in{new SimplyTypedMap()};
    BaseIntrusivePtr<SimplyTypedMap> out{new SimplyTypedMap()};
};

using vemo::test::countLevel;
using vemo::test::hasLine;

} // namespace bltest
