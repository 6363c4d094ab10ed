// TLo2Vorbereitung named by a page description: the engine's fixation call
// creates it through the object factory, its exports reach the run, and a
// template chosen by the destination conditions for a later output
// follows the exports.
#include "businesslogic/BaseFixationTestSupport.h"

#include "PrintAPI.h"
#include "businesslogic/BusinessLogicRegistration.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDFixierung.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDVorlage.h"
#include "formatting/FormatEngineRegistration.h"
#include "formatting/finder/FinderTestSupport.h"
#include "formatting/finder/FormatFinder.h"
#include "formatting/fixations/FormatFixationsEvaluator.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"

#include <gtest/gtest.h>

using namespace bltest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;

namespace {

// The last alternative holds in any case and catches runs in which neither destination condition
// does. The line printed by the output also uses export.meta.programmversion, which
// exportvariablen does not list; the test expects it to resolve all the same.
const char* const PAGE_DESCRIPTION =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
    "<vemoprint><formatvorlagen>"
    "<bedingtevorlage ID=\"ziel\"><alternativen>"
    "<alternative><bedingung auswerten=\"Bedingung_fuerFABestimmt\"/><vorlage ID=\"fuerFA\"/></alternative>"
    "<alternative><bedingung auswerten=\"Bedingung_nichtFuerFABestimmt\"/><vorlage ID=\"nichtFuerFA\"/></alternative>"
    "<alternative><bedingung auswerten=\"Bedingung_istWahr\"/><vorlage ID=\"sonst\"/></alternative>"
    "</alternativen></bedingtevorlage>"
    "</formatvorlagen><fixierungen>"
    "<fixierungsklasse klassenname=\"TLo2Vorbereitung\" exportvariablen=\"export.druckmodus,"
    "export.druckmodus.hinweis,export.meta.unterfallart,export.ist_erste_seite_druck,export.steuerfall.istTestfall\">"
    "<variable varname=\"prefix.programmversion\" varstringwert=\"Version \"/>"
    "</fixierungsklasse>"
    "<ausgabe vorlageRef=\"ziel\"><variable varname=\"zeile\" varstringwert=\"${export.druckmodus.hinweis}|"
    "${export.meta.programmversion}\"/></ausgabe>"
    "</fixierungen></vemoprint>";

// Holds copies of the texts, since the engine run they are read from ends with runPageDescription.
// An empty vorlage means that no output node was made, "<null>" that the node has no template.
struct Outcome {
    std::string vorlage;
    std::string druckmodus;
    std::string hinweis;
    std::string ersteSeite;
    std::string version;
    std::string betriebsmodus;
    std::string signiert;
    size_t errors;
};

// Builds factory, parser, finder, case and engine state anew for each call, so no export of one
// row can reach the next. It checks what is the same for every row itself and returns the rest for
// comparison.
Outcome runPageDescription(const char* betriebsmodus, int druckmodus, bool signiert, bool ersteSeite) {
    findertest::ScopedObjectFactory factory;
    // The page description refers to its classes by name, so both registrations have to be in the
    // factory before the fixations are rendered; TLo2Vorbereitung is created only then.
    vemoprint_formatting_init(factory.get());
    vemoprint_businesslogic_init(factory.get());

    BaseIntrusivePtr<XDParser> parser(new XDParser());
    parser->parseString(PAGE_DESCRIPTION, "ISO-8859-15");
    XDConfig* root = parser->getConfigurationRoot();
    EXPECT_NE(nullptr, root);
    BaseIntrusivePtr<FormatFinder> finder(new FormatFinder());
    finder->init(root);

    TestSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(70));
    fall.setSigniert(signiert);
    // Together with the prefix "Version " from the page description, "2, 0" is expected to come
    // out as "Version 2.0": the comma and blank become a point.
    fall.setProgrammVersion("2, 0");
    CaseRun run(&fall);
    // Operating mode and print mode are read from global variables, so both must be set before the
    // fixations are rendered.
    run.setGlobal("vemo.betriebsmodus", betriebsmodus);
    run.setGlobalInt("vemoprint.framework.mode", druckmodus);
    BaseIntrusivePtr<FormatContext> rootContext = run.engine->contextStack.back();
    BaseIntrusivePtr<OutputNode> staticRoot(
        new OutputNode(new OutputContext(rootContext), OutputNode::CONTAINER_BEGIN_NODE));
    // The output of the fixation section is attached below the node at the front of this list;
    // keeping staticRoot lets the checks further down read the result from its children.
    run.engine->outputNodes.push_front(staticRoot);

    // The flag is a static member and outlasts this call. It is set before the fixation reads it
    // and put back to false right after rendering, so that code running later in the same process
    // does not see this row's value.
    PrintAPI::isErsteSeiteDruck = ersteSeite;
    // Starts after parsing and set-up, so errors logged during those are not counted.
    ScopedLogCapture capture(Level::Error);
    XDFixierung* section = root->getChildrenByTagname<XDFixierung>(XD_TAG_NAME_fixierungen).front();
    BaseIntrusivePtr<FormatFixationsEvaluator> evaluator(new FormatFixationsEvaluator());
    evaluator->renderFixations(section, run.engine.get(), finder.get());
    PrintAPI::isErsteSeiteDruck = false;

    Outcome outcome;
    EXPECT_EQ(1u, staticRoot->children.size());
    // The check above does not end the function, so an empty list must be kept away from front().
    if (!staticRoot->children.empty()) {
        XDVorlage* vorlage = staticRoot->children.front()->getFormatInfo();
        outcome.vorlage = vorlage != nullptr ? vorlage->getId() : "<null>";
        std::string zeile;
        staticRoot->children.front()->context->getStringVariable("zeile", zeile);
        // The stored text may still carry the guards around substituted values; they are removed
        // before comparing. A live run gives " |Version 2.0", a preview "*** Entwurf ***|Version
        // 2.0".
        EXPECT_EQ(run.globalText("export.druckmodus.hinweis") + "|Version 2.0", LiteralText::withoutGuards(zeile));
    }
    outcome.druckmodus = run.globalText("export.druckmodus");
    outcome.hinweis = run.globalText("export.druckmodus.hinweis");
    outcome.ersteSeite = run.globalText("export.ist_erste_seite_druck");
    outcome.version = run.globalText("export.meta.programmversion");
    outcome.betriebsmodus = run.globalText("export.vemoprint.betriebsmodus");
    outcome.signiert = run.globalText("export.steuerfall.istSigniert");
    EXPECT_EQ("70", run.globalText("export.meta.unterfallart"));
    EXPECT_EQ("ja", run.globalText("export.steuerfall.istTestfall")); // no manufacturer id
    outcome.errors = 0;
    // Each unexpected error record fails the test with its own text, so the cause shows in the
    // test output and not just a number.
    for (const auto& record : capture.sink().records()) {
        // the missing manufacturer id is an error of its own
        if (record.line.find("Hersteller ID") == std::string::npos) {
            ++outcome.errors;
            ADD_FAILURE() << record.line;
        }
    }
    return outcome;
}

// Only the live, unsigned run in mode 2 selects fuerFA. Signing it, or switching to preview or
// debug, moves it to nichtFuerFA, and mode 1 meets neither destination condition and ends at
// sonst. The hint is a single blank for a live run, not an empty text.
TEST(TLo2ThroughFixationCall, ExportsAndDestinationTemplatePerMode) {
    const struct {
        const char* betriebsmodus;
        int druckmodus;
        bool signiert;
        bool ersteSeite;
        const char* vorlage;
        const char* druckmodusText;
        const char* hinweis;
        const char* modus;
    } rows[] = {
        {"1", 2, false, false, "sonst", "LIVE", " ", "server"},
        {"2", 2, false, true, "fuerFA", "LIVE", " ", "client"},
        {"2", 2, true, false, "nichtFuerFA", "LIVE", " ", "client"},
        {"2", 1, false, false, "nichtFuerFA", "PREVIEW", "*** Entwurf ***", "client"},
        {"2", 3, false, true, "nichtFuerFA", "DEBUG", "*** Debugversion ***", "client"},
    };
    for (const auto& r : rows) {
        const Outcome o = runPageDescription(r.betriebsmodus, r.druckmodus, r.signiert, r.ersteSeite);
        // Names the row in a failure message, for example "2/2/signiert" for the third one.
        const std::string what = std::string(r.betriebsmodus) + "/" + std::to_string(r.druckmodus) + "/" +
                                 (r.signiert ? "signiert" : "unsigniert");
        EXPECT_EQ(r.vorlage, o.vorlage) << what;
        EXPECT_EQ(r.druckmodusText, o.druckmodus) << what;
        EXPECT_EQ(r.hinweis, o.hinweis) << what;
        EXPECT_EQ(r.ersteSeite ? "1" : "0", o.ersteSeite) << what;
        EXPECT_EQ("Version 2.0", o.version) << what;
        EXPECT_EQ(r.modus, o.betriebsmodus) << what;
        EXPECT_EQ(r.signiert ? "ja" : "nein", o.signiert) << what;
    }
}

} // namespace
