// An Anlage 34a printout through the print API: its exports in the XML dump.
#include "businesslogic/BasicIteratorAttendantDumpSupport.h"

#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

using namespace attendanttest;

namespace {

// The identifier is of kind O, so the text checked for steuernummer_oder_ordnungsbegriff_seite2ff
// is the configured prefix plus the identifier: "OB " and "OB-4711" give "OB OB-4711".
TEST(Anlage34aDump, ExportsOfTheDeclarationCase) {
    vemo::data::VEmOErklSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(10));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2011));
    fall.setIdentifikatorArt("O");
    fall.setIdentifikator("OB-4711");
    fall.setFinanzamtNummer(9198);
    fall.setTelenummer("T-1");
    fall.setVorgang("V-2");
    // An empty id comes out as a single blank, not as an empty text.
    fall.setHerstellerId("");
    fall.setFeldWert(vemo::data::FeldSchluessel("0100001"), "Wert");

    StartedComponent component;
    std::string dump;
    // ASSERT, since after a failed run there is no point in searching the dump.
    ASSERT_EQ(0, component.dump(fall,
                                dumpPage("<fixierungsklasse klassenname=\"Anlage34aVorbereitung\" "
                                         "exportvariablen=\"export.meta.telenummer,export.meta.vorgang\">"
                                         "<variable varname=\"prefix.ordnungsbegriff\" varstringwert=\"OB \"/>"
                                         "</fixierungsklasse>",
                                         "", "<feld ID=\"0100001\" vorlageRef=\"z\"/>"),
                                dump));
    // The brackets around each path make [1] pick the first match in the whole document instead of
    // the first under each parent. The year 2011 gives the short form 11, and finanzamtname holds
    // the number 9198 that the case was given.
    expectXPaths(dump, {
        {"string((//variable[@name='export.meta.finanzamtname'])[1])", "9198"},
        {"string((//variable[@name='export.meta.telenummer'])[1])", "T-1"},
        {"string((//variable[@name='export.meta.vorgang'])[1])", "V-2"},
        {"string((//variable[@name='export.meta.veranlagungszeitraum'])[1])", "2011"},
        {"string((//variable[@name='export.meta.veranlagungszeitraum.kurzform'])[1])", "11"},
        {"string((//variable[@name='steuernummer_oder_ordnungsbegriff_seite2ff'])[1])", "OB OB-4711"},
        {"string((//variable[@name='export.schluesselbereich.herstellerid'])[1])", " "},
        {"string((//variable[@name='export.meta.unterfallart'])[1])", "10"},
    });
}

} // namespace
