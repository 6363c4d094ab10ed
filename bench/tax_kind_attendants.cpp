// A data walk of 5,000 fields as the renderer drives it (a local context per
// field, beginField on every attendant installed, the context closed again):
// with the VAT and trade-tax attendants installed against the same walk with
// the property publisher alone.
#include "businesslogic/FormatState.h"
#include "businesslogic/PropertyPublisherAttendant.h"
#include "businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "businesslogic/ust/attendant/UStGenericIteratorAttendant.h"
#include "data/DataItemDataField.h"
#include "data/DataItemIdString.h"
#include "data/DataItemMapEntryBased.h"
#include "data/vemodata/DataItemSetVEmOData.h"
#include "formatting/FormatEngineState.h"

#include "support/BenchSupport.h"

#include <vemo/util/VemoTypedMap.h>
#include <vemo/vemobasis/FeldFormatString.h>
#include <vemo/vemobasis/FeldFormatZahl.h>

#include <benchmark/benchmark.h>

#include <boost/shared_ptr.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Sets the number of fields built, the items reported for each walk and the figure in the summary,
// so these stay in step.
const int FIELDS = 5000;

// Fields like those of a return: every second one an amount with a
// Kennzahl, some on further form copies, a legal-form field now and then.
std::vector<BaseIntrusivePtr<DataField> > makeFields() {
    typedef DataItemSetVEmOData P;
    // One format object for amounts and one for texts, shared by the fields of each kind through
    // the pointer.
    vemo::util::FeldFormatPtr betrag(new vemo::vemobasis::FeldFormatZahl(12, "", 2, 2, 10, 1, 0, 'B'));
    vemo::util::FeldFormatPtr text(new vemo::vemobasis::FeldFormatString(60, "", 'S'));
    std::vector<BaseIntrusivePtr<DataField> > fields;
    char buffer[32];
    for (int i = 0; i < FIELDS; ++i) {
        boost::shared_ptr<vemo::util::VemoTypedMap> p(new vemo::util::VemoTypedMap());
        const bool mitKz = i % 2 == 0;
        // Each 97th index, starting with 0, gets the number 4000501, which makes 52 of the 5000
        // fields; the others are numbered by index, so 1 becomes 3000001.
        std::snprintf(buffer, sizeof(buffer), "%07d", i % 97 == 0 ? 4000501 : 3000000 + i);
        p->insert<std::string>(P::PROPERTY_FELDKENNUNG, buffer);
        // Cycles through form copies 1 to 3, while the next property cycles through 1 to 4, so a
        // pair of the two comes back after 12 fields.
        p->insert<unsigned>(P::PROPERTY_LFDNR_VORDRUCK, 1u + static_cast<unsigned>(i % 3));
        p->insert<int>(P::PROPERTY_MZI, 1 + i % 4);
        p->insert<std::string>(P::PROPERTY_SACHBEREICH, std::to_string(10 + i % 40));
        if (mitKz) {
            // Stays at three digits: index 2 gives 102, and index 902 gives 102 again.
            std::snprintf(buffer, sizeof(buffer), "%d", 100 + i % 900);
            p->insert<std::string>(P::PROPERTY_KENNZAHL, buffer);
            p->insert<std::string>(P::PROPERTY_WERT, std::to_string(100000 + 37 * i));
            p->insert<vemo::util::FeldFormatPtr>(P::PROPERTY_FELDFORMAT, betrag);
        } else {
            // The octal escape is the sharp s as a single byte in Latin-1. Octal escapes end after
            // three digits, so the following e stays a letter; a hexadecimal escape would take it
            // in as another digit.
            p->insert<std::string>(P::PROPERTY_WERT, i % 97 == 0 ? "11" : "Musterstra\337e 12");
            p->insert<vemo::util::FeldFormatPtr>(P::PROPERTY_FELDFORMAT, text);
        }
        p->insert<bool>(P::PROPERTY_ERSTE_SEITE_FELD, false);
        // The running index serves as the id, so items stay distinct even where the field number
        // 4000501 repeats.
        BaseIntrusivePtr<AbstractDataItem> item(
            new DataItemMapEntryBased(new vemo::print::data::DataItemIdString(std::to_string(i)), p));
        fields.push_back(new DataItemDataField(item));
    }
    return fields;
}

// Builds the fields on the first call and keeps them, so both benchmarks walk the same objects.
const std::vector<BaseIntrusivePtr<DataField> >& fields() {
    static const std::vector<BaseIntrusivePtr<DataField> > all = makeFields();
    return all;
}

// The attendants live through the whole run, while each pass gets a new engine state. The root
// context is pushed before beginIteration, and that is called on each attendant before the first
// field, in the order of the list.
void walk(benchmark::State& state, const std::vector<BaseIntrusivePtr<IteratorAttendant> >& attendants) {
    for (auto _ : state) {
        std::string code = "USt";
        BaseIntrusivePtr<FormatEngineState> engine(new FormatEngineState(code));
        engine->newAndPushContext("_rootContext_", false);
        for (const auto& attendant : attendants) {
            attendant->beginIteration(engine->formatState, nullptr);
        }
        for (const auto& field : fields()) {
            // Each field gets a context of its own, shared by the attendants in the list and
            // popped before the next field. Without the pop, the contexts would pile up to 5000 in
            // one walk.
            engine->newAndPushContext("feld", true);
            for (const auto& attendant : attendants) {
                attendant->beginField(engine->formatState, nullptr, field.get());
            }
            engine->popContext();
        }
        benchmark::DoNotOptimize(engine.get());
    }
    // Counts fields rather than walks, so the report shows fields per second: 10 iterations are
    // 50,000 items.
    state.SetItemsProcessed(state.iterations() * FIELDS);
}

void BM_Walk_PropertyPublisher(benchmark::State& state) {
    // The pointers in the list take over the new attendant and keep it until walk() returns.
    walk(state, {new vemo::print::businesslogic::PropertyPublisherAttendant()});
}

void BM_Walk_UStAndGewStAttendants(benchmark::State& state) {
    walk(state, {new UStGenericIteratorAttendant(), new GewStGenericIteratorAttendant()});
}

// Both benchmarks use the same unit, because RatioReporter divides their times without converting
// them.
BENCHMARK(BM_Walk_PropertyPublisher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk_UStAndGewStAttendants)->Unit(benchmark::kMillisecond);

class RatioReporter : public bench::TimeCollectingReporter {
public:
    // The benchmark library calls this after the last benchmark has been reported, so the summary
    // follows the table and main() has nothing to print.
    void Finalize() override {
        ConsoleReporter::Finalize();
        double publisher = 0;
        double kinds = 0;
        // Returns without a summary when either benchmark was filtered out. time() also turns down
        // values of zero or less, so the division below has a positive divisor: 10 ms against 4 ms
        // prints a ratio of 2.50.
        if (!time("BM_Walk_PropertyPublisher", publisher) || !time("BM_Walk_UStAndGewStAttendants", kinds)) {
            return;
        }
        std::printf("walk of %d fields: property publisher %.2f ms, VAT and trade-tax attendants %.2f ms, "
                    "ratio %.2f\n",
                    FIELDS, publisher, kinds, kinds / publisher);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
