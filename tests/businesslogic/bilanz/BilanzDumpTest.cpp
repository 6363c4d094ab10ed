// A balance-sheet printout through the print API: its exports in the XML dump.
#include "businesslogic/BasicIteratorAttendantDumpSupport.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/VEmOErklSteuerFall.h>

#include <gtest/gtest.h>

using namespace attendanttest;

namespace {

TEST(BilanzDump, ExportsOfTheDeclarationCase) {
    vemo::data::VEmOErklSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(10));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2011));
    fall.setIdentifikatorArt("S");
    fall.setIdentifikator("9198012345678");
    fall.setFinanzamtNummer(9198);
    fall.setDatenLieferant(vemo::data::DatenLieferant("Lieferant GmbH", "Weg 1", "10115", "Berlin", "", ""));
    fall.setFeldWert(vemo::data::FeldSchluessel("0100001"), "Mustermann");

    StartedComponent component;
    std::string dump;
    ASSERT_EQ(0, component.dump(fall,
                                dumpPage("<fixierungsklasse klassenname=\"BilanzVorbereitung\" "
                                         "exportvariablen=\"export.steuernummer,export.steuernamen\">"
                                         "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"0100001\"/>"
                                         "<variable varname=\"absender.datenlieferant.ueberschrift\" "
                                         "varstringwert=\"Datenlieferant\"/></fixierungsklasse>",
                                         "", "<feld ID=\"0100001\" vorlageRef=\"z\"/>"),
                                dump));
    expectXPaths(dump, {
        {"string((//variable[@name='export.steuernamen'])[1])", "Mustermann"},
        {"string((//variable[@name='export.meta.finanzamtname'])[1])", "9198"},
        {"string((//variable[@name='export.meta.veranlagungszeitraum'])[1])", "Kalenderjahr 2011"},
        {"count((//variable[@name='export.steuernummer'])[1])", "1"},
        {"string((//variable[@name='export.absender.1.name'])[1])", "Lieferant GmbH"},
        {"string((//variable[@name='export.absender.1.ueberschrift'])[1])", "Datenlieferant"},
        {"string((//variable[@name='export.meta.unterfallart'])[1])", "10"},
    });
}

} // namespace
