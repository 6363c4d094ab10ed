// The attendants' share of rendering one field: beginField and endField of
// the ESt attendant for an amount and for a religion field, against the base
// attendant's beginField for the same amount. Each call runs in a fresh
// field scope over a block scope, as the renderer calls it.
#include "businesslogic/BasicIteratorAttendant.h"
#include "businesslogic/FormatState.h"
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "data/DataItemDataField.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/DataSetServiceVEmODataImpl.h"
#include "data/vemodata/DataItemSetFactoryVEmOData.h"
#include "data/vemodata/DataItemSetIdSteuerfall.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"

#include "support/BenchSupport.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/util/VemoTypedMap.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <benchmark/benchmark.h>

#include <boost/shared_ptr.hpp>

#include <cstdio>
#include <string>

namespace {

// The properties map stands in for one field of a data-item set: kennung goes in twice, as the
// property and as the item's id, and the two have to agree. Kennzahl, Sachbereich and Mzi are the
// same for both benchmark fields, so these differ in kennung, value and format alone.
BaseIntrusivePtr<DataField> makeField(const std::string& kennung, const std::string& wert,
                                      vemo::vemobasis::FeldFormatPtr format) {
    boost::shared_ptr<vemo::util::VemoTypedMap> properties(new vemo::util::VemoTypedMap());
    properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_FELDKENNUNG, kennung);
    properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_WERT, wert);
    properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_KENNZAHL, "21");
    properties->insert<std::string>(DataItemSetVEmOData::PROPERTY_SACHBEREICH, "10");
    properties->insert<int>(DataItemSetVEmOData::PROPERTY_MZI, 1);
    // An empty format pointer leaves the entry out of the map instead of storing a null. The
    // religion field takes this path, the amount fields the other.
    if (format) {
        properties->insert<vemo::util::FeldFormatPtr>(DataItemSetVEmOData::PROPERTY_FELDFORMAT, format);
    }
    BaseIntrusivePtr<AbstractDataItem> item(
        new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(kennung), properties));
    return new DataItemDataField(item);
}

// A run over a small declaration case with the data-set service and a block scope.
struct Run {
    // Members are initialised in the order of their declaration (fall, code, engine), not in the
    // order written here. code therefore exists when the engine's state is built from it; moving
    // engine above code in the struct would break that.
    Run() : code("10"), engine(new FormatEngineState(code)) {
        fall.setUnterfallart(vemo::data::Unterfallart(10));
        fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
        fall.setFeldWert(vemo::data::FeldSchluessel("0100402"), "03");
        // The id receives the address of the member fall. fall is declared before engine and so is
        // destroyed after it, which keeps the address valid as long as the engine lives.
        BaseIntrusivePtr<DataItemSetId> setId(new DataItemSetIdSteuerfall(&fall));
        BaseIntrusivePtr<DataItemSetFactoryVEmOData> factory(new DataItemSetFactoryVEmOData());
        BaseIntrusivePtr<AbstractDataItemSet> set;
        // The set is handed over through the second parameter, so this call has to come before
        // setDataItemSet.
        factory->getDataItemSet(setId, set);
        engine->setDataItemSet(set);
        BaseIntrusivePtr<DataSetServiceVEmODataImpl> service(new DataSetServiceVEmODataImpl());
        service->setFormatEngineState(engine.get());
        BaseIntrusivePtr<vemo::print::util::AbstractService> asService(service);
        engine->formatState->addService("DataSetServiceVEmOData", asService);
        engine->newAndPushContext("_rootContext_", false);
        // The 30 variables go into whichever context is at the front at this moment. The loop
        // therefore belongs between the two pushes: after "block" is pushed, the front may be
        // another context.
        for (int i = 0; i < 30; ++i) {
            engine->contextStack.front()->variables->setStringVariable("seite.variable" + std::to_string(i), "Wert");
        }
        engine->newAndPushContext("block", true);
    }

    vemo::data::VEmOErklSteuerFall fall;
    std::string code;
    BaseIntrusivePtr<FormatEngineState> engine;
};

// A null attendant measures the field scope alone.
template <class A>
void renderFields(benchmark::State& state, BaseIntrusivePtr<DataField> field, bool withEnd) {
    Run run;
    BaseIntrusivePtr<A> attendant(new A());
    FormatState* formatState = run.engine->formatState;
    // Pushed once, outside the timed loop, and left there: the Run with its stack ends with this
    // function.
    run.engine->dataFieldStack.push_front(field);
    for (auto _ : state) {
        // Push and pop have to balance within an iteration. A missing pop would let the context
        // stack grow with the iteration count, and the time per field would depend on how long the
        // benchmark runs.
        run.engine->newAndPushContext("feld", true);
        attendant->beginField(formatState, nullptr, field.get());
        if (withEnd) {
            attendant->endField(formatState, nullptr, field.get());
        }
        run.engine->popContext();
    }
}

// Same push and pop as in renderFields, with no attendant call between them. The reporter
// subtracts this time from the other two, so the scope here has to stay the same as there.
void BM_FieldScopeOnly(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run.engine->newAndPushContext("feld", true);
        run.engine->popContext();
    }
}

vemo::vemobasis::FeldFormatPtr betrag() {
    return vemo::vemobasis::FeldFormatPtr(new vemo::vemobasis::FeldFormatZahl(-1, "", 2, 2, -1, 1, 0, 'N'));
}

// withEnd is false, so this figure covers beginField alone, while the ESt figures cover beginField
// and endField.
void BM_BasicAttendant_Amount(benchmark::State& state) {
    renderFields<BasicIteratorAttendant>(state, makeField("0200101", "1234567.5", betrag()), false);
}
void BM_EStAttendant_Amount(benchmark::State& state) {
    renderFields<EStGenericIteratorAttendant>(state, makeField("0200101", "1234567.5", betrag()), true);
}
// The field has no format. Its time shows in the console table but is not part of the reporter's
// closing line.
void BM_EStAttendant_Religion(benchmark::State& state) {
    renderFields<EStGenericIteratorAttendant>(state, makeField("0101021", "10", vemo::vemobasis::FeldFormatPtr()),
                                              true);
}

BENCHMARK(BM_FieldScopeOnly)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BasicAttendant_Amount)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EStAttendant_Amount)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_EStAttendant_Religion)->Unit(benchmark::kNanosecond);

// Console output plus the attendants' own cost (the scope taken off).
class OverheadReporter : public bench::TimeCollectingReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        double scope = 0;
        double basis = 0;
        double est = 0;
        // The line needs all three times, so a run whose filter leaves one of them out prints the
        // table without it. With a scope of 100 ns, ESt at 400 and base at 250, it reports 300 and
        // 150. The text says ns to match the unit the benchmarks are registered with.
        if (time("BM_FieldScopeOnly", scope) && time("BM_BasicAttendant_Amount", basis) &&
            time("BM_EStAttendant_Amount", est)) {
            std::printf("per amount field without the scope's %.0f ns: ESt attendant %.0f ns, base attendant %.0f ns\n",
                        scope, est - scope, basis - scope);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OverheadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
