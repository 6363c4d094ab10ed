/*
 * Checks the two hooks of the KSt iterator attendant, which write variables into the local scope
 * of a format run. beginField joins Sachbereich and Kennzahl with a point, and beginMehrfachangabe
 * sets a marker depending on the attributes of the template's children. The marker is also read
 * back through the condition Bedingung_hatHilfsspalte, so writer and reader are tested on the same
 * state. Further tests cover a run without scopes, null arguments and templates that are no group,
 * where nothing may be written.
 */
#include "businesslogic/shared/AttendantLauf.h"
#include "businesslogic/shared/FallLauf.h"

#include "businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "description/xml/XDBase.h"
#include "formatting/templates/indexed/FormatTemplateDataItem.h"
#include "formatting/templates/indexed/FormatTemplateGroup.h"
#include "formatting/templates/indexed/FormatTemplateInstanceMap.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kindtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::businesslogic::kst::attendant::KStGenericIteratorAttendant;
using namespace vemo::print::formatting::templates::indexed;

namespace {

// Name of the variable that the attendant sets to "ja" and that the condition depends on; both
// sides must agree on it.
const std::string MARKER = "mehrfachangabe.hat.hilfsspalte";
const char* const KEIN_LOKALER_BEREICH = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// The flag puts an empty Sachbereich into the extra properties explicitly, so the table can cover
// both a property given as "" and a spec whose Sachbereich is merely left empty.
BaseIntrusivePtr<DataField> kstFeld(const std::string& kennzahl, const std::string& sachbereich,
                                    bool leererSachbereich = false) {
    bltest::FieldSpec spec;
    spec.kennung = "8000101";
    spec.wert = "1";
    spec.kennzahl = kennzahl;
    spec.sachbereich = sachbereich;
    if (leererSachbereich) {
        spec.extra[bltest::P::PROPERTY_SACHBEREICH] = "";
    }
    return bltest::makeField(spec);
}

TEST(KStGenericIteratorAttendant, SachbereichPointKennzahl) {
    struct Row {
        BaseIntrusivePtr<DataField> feld;
        const char* erwartet;
    };
    // Both parts are needed: "12" and "34" give "12.34", while an empty part on either side leaves
    // the variable alone. Blanks and leading zeros are neither trimmed nor converted.
    const Row rows[] = {
        {kstFeld("34", "12"), "12.34"},
        {kstFeld("0034", " 12"), " 12.0034"}, // joined as they are
        {kstFeld("34", "", true), "vorher"},  // empty Sachbereich
        {kstFeld("34", ""), "vorher"},
        {kstFeld("", "12"), "vorher"},
    };
    for (const Row& row : rows) {
        AttendantLauf lauf;
        // Preset so that "not written" can be told apart from "written as empty": a skipped field
        // must leave "vorher" standing.
        lauf.vars(FormatState::VARIABLE_SCOPE_LOCAL)->setStringVariable("feld.sb.punkt.kz", "vorher");
        BaseIntrusivePtr<KStGenericIteratorAttendant> attendant(new KStGenericIteratorAttendant());
        ScopedLogCapture capture(Level::Debug);
        attendant->beginField(lauf.state(), nullptr, row.feld.get());
        EXPECT_EQ(row.erwartet, lauf.lokal("feld.sb.punkt.kz"));
        EXPECT_EQ("<unset>", lauf.lokal("feld.wert")); // none of the base attendant's variables
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "KStGenericIteratorAttendant::beginField"));
    }
}

TEST(KStGenericIteratorAttendant, WithoutLocalScopeOrFieldNothingIsSet) {
    BaseIntrusivePtr<KStGenericIteratorAttendant> attendant(new KStGenericIteratorAttendant());
    BaseIntrusivePtr<DataField> feld = kstFeld("34", "12");
    {
        // Without a root context no local scope is pushed either. Each of the two calls then logs
        // the Fatal line once and returns before its LEAVE trace, and the second does so although
        // its instance is null too.
        AttendantLauf lauf(false);
        ScopedLogCapture capture(Level::Debug);
        attendant->beginField(lauf.state(), nullptr, feld.get());
        attendant->beginMehrfachangabe(lauf.state(), nullptr);
        EXPECT_EQ(2u, countExact(capture.sink(), Level::Fatal, KEIN_LOKALER_BEREICH));
        EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "KStGenericIteratorAttendant::beginField"));
        EXPECT_FALSE(hasTrace(capture.sink(), "LEAVE", "KStGenericIteratorAttendant::beginMehrfachangabe"));
    }
    // The block above has closed its capture, so its two Fatal lines do not count here. With a
    // scope present, a null field is passed over silently.
    AttendantLauf lauf;
    ScopedLogCapture capture(Level::Debug);
    attendant->beginField(lauf.state(), nullptr, nullptr);
    EXPECT_EQ(0u, findertest::countLines(capture.sink(), Level::Fatal));
    EXPECT_EQ("<unset>", lauf.lokal("feld.sb.punkt.kz"));
}

// A multiple entry whose template has children with these attributes.
class Mehrfachangabe {
public:
    typedef XMLConfigObject::parameter_map_t attribute_t;
    // Builds the chain the attendant walks: an instance map on a group template, whose children
    // each stand on an XDBase carrying the given attributes. An empty list gives a group without
    // children.
    explicit Mehrfachangabe(const std::vector<attribute_t>& kinder) : element(new XDBase("mehrfachangabe")) {
        gruppe = new FormatTemplateGroup(element.get());
        for (const attribute_t& attribute : kinder) {
            BaseIntrusivePtr<XDBase> kind(new XDBase("angabe"));
            kind->setParameters(attribute);
            // The template gets only a raw pointer, so the fixture holds a reference of its own to
            // keep the element alive.
            elemente.push_back(kind);
            gruppe->addChild(new FormatTemplateDataItem(kind.get()));
        }
        instanz = new FormatTemplateInstanceMap("m", gruppe.get());
    }
    // The declaration order matters: members are destroyed in reverse, so the instance goes first,
    // then the group, and the elements they were built on last.
    BaseIntrusivePtr<XDBase> element;
    std::vector<BaseIntrusivePtr<XDBase>> elemente;
    BaseIntrusivePtr<FormatTemplateGroup> gruppe;
    BaseIntrusivePtr<FormatTemplateInstanceMap> instanz;
};

TEST(KStGenericIteratorAttendant, AuxiliaryColumnMarker) {
    struct Row {
        std::vector<Mehrfachangabe::attribute_t> kinder;
        bool markiert;
    };
    // The marker is set as soon as one child has position exactly "1" and a vorlageRef other than
    // "angabe_xfeld". Both are compared as text, so " 1" and "01" do not match and "Angabe_xfeld"
    // counts as different. The two conditions must meet in the same child: position 2 with
    // angabe_betrag beside position 1 with angabe_xfeld stays unmarked, while a second child at
    // position 1 with angabe_text is enough to mark.
    const Row rows[] = {
        {{{{"position", "1"}, {"vorlageRef", "angabe_betrag"}}}, true},
        {{{{"position", "1"}}}, true}, // no reference is not "angabe_xfeld"
        {{{{"position", " 1"}, {"vorlageRef", "angabe_betrag"}}}, false},
        {{{{"position", "01"}, {"vorlageRef", "angabe_betrag"}}}, false},
        {{{{"vorlageRef", "angabe_betrag"}}}, false},
        {{{{"position", "1"}, {"vorlageRef", "angabe_xfeld"}}, {{"position", "1"}, {"vorlageRef", "angabe_xfeld"}}},
         false},
        {{{{"position", "1"}, {"vorlageRef", "Angabe_xfeld"}}}, true},
        {{{{"position", "2"}, {"vorlageRef", "angabe_betrag"}}, {{"position", "1"}, {"vorlageRef", "angabe_xfeld"}}},
         false},
        {{{{"position", "1"}, {"vorlageRef", "angabe_xfeld"}}, {{"position", "1"}, {"vorlageRef", "angabe_text"}}},
         true},
        {{}, false},
    };
    for (const Row& row : rows) {
        Mehrfachangabe angabe(row.kinder);
        AttendantLauf lauf;
        BaseIntrusivePtr<KStGenericIteratorAttendant> attendant(new KStGenericIteratorAttendant());
        ScopedLogCapture capture(Level::Debug);
        attendant->beginMehrfachangabe(lauf.state(), angabe.instanz.get());
        // An unmarked entry leaves the variable unset rather than giving it a negative value.
        EXPECT_EQ(row.markiert ? "ja" : "<unset>", lauf.lokal(MARKER));
        // Evaluated on the same run state right after the attendant, so it sees exactly the
        // variable that was written or left out.
        BaseIntrusivePtr<vemo::print::businesslogic::est::expressions::Bedingung_hatHilfsspalte> bedingung(
            new vemo::print::businesslogic::est::expressions::Bedingung_hatHilfsspalte());
        EXPECT_EQ(row.markiert, bedingung->evaluate(lauf.state(), nullptr));
        EXPECT_TRUE(hasTrace(capture.sink(), "LEAVE", "KStGenericIteratorAttendant::beginMehrfachangabe"));
    }
}

// None of the four calls finds a child that would set the marker, and none clears or overwrites
// the old value. A marker therefore stays in its scope until something else removes it.
TEST(KStGenericIteratorAttendant, MarkerIsNeverRemovedOrChanged) {
    AttendantLauf lauf;
    lauf.vars(FormatState::VARIABLE_SCOPE_LOCAL)->setStringVariable(MARKER, "nein");
    BaseIntrusivePtr<KStGenericIteratorAttendant> attendant(new KStGenericIteratorAttendant());
    Mehrfachangabe ohne(std::vector<Mehrfachangabe::attribute_t>{{{"position", "1"}, {"vorlageRef", "angabe_xfeld"}}});
    attendant->beginMehrfachangabe(lauf.state(), ohne.instanz.get());
    EXPECT_EQ("nein", lauf.lokal(MARKER));

    // An instance without template, or with a template that is no group.
    BaseIntrusivePtr<XDBase> element(new XDBase("angabe"));
    // Passed as the template of an instance below although it is no group, so the attendant must
    // cope with a template that has no children to look at.
    BaseIntrusivePtr<FormatTemplateDataItem> feld(new FormatTemplateDataItem(element.get()));
    BaseIntrusivePtr<FormatTemplateInstanceMap> ohneGruppe(new FormatTemplateInstanceMap("f", feld.get()));
    BaseIntrusivePtr<FormatTemplateInstanceMap> ohneVorlage(new FormatTemplateInstanceMap("n", nullptr));
    attendant->beginMehrfachangabe(lauf.state(), ohneGruppe.get());
    attendant->beginMehrfachangabe(lauf.state(), ohneVorlage.get());
    attendant->beginMehrfachangabe(lauf.state(), nullptr);
    EXPECT_EQ("nein", lauf.lokal(MARKER));
}

} // namespace
