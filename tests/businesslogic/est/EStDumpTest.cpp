// An income-tax printout through the print API: the ESt fixation's exports
// and the ESt attendant's field texts in the XML dump.
#include "businesslogic/BasicIteratorAttendantDumpSupport.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/KennzahlMetaInformation.h>
#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>

#include <gtest/gtest.h>

using namespace attendanttest;
using vemo::data::FeldSchluessel;

namespace {

const char* const FIXIERUNGEN =
    "<globalevariablen>"
    "<variable varname=\"k_mfv.texthinzufuegung.1\" varstringwert=\"erste\"/>"
    "<variable varname=\"k_mfv.texthinzufuegung.2\" varstringwert=\"weitere\"/>"
    "</globalevariablen>"
    "<fixierungsklasse klassenname=\"EStVorbereitung\" "
    "exportvariablen=\"export.meta.finanzamtname,export.steuernamen,export.block103031.beschreibung\">"
    "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"0100001\"/>"
    "<variable varname=\"feldid.stpfl1.vorname\" varstringwert=\"0100002\"/>"
    "<variable varname=\"1030_kurz.abVZ2011\" varstringwert=\"Unterschrift\"/>"
    "</fixierungsklasse>";

const char* const LAUFDATEN =
    "<vordruck ID=\"v\" name=\"N\"><feld ID=\"0100001\" vorlageRef=\"z\"/><feld ID=\"0100402\" vorlageRef=\"z\"/>"
    "<mzi ID=\"m\"><feld ID=\"0212001\" vorlageRef=\"z\"/></mzi></vordruck>";

class EStDumpTest : public ::testing::Test {
protected:
    void TearDown() override { vemo::data::clearUfaVzDatenServiceRegistry(); }
};

TEST_F(EStDumpTest, ExportsAndFieldTextsOfAnIncomeTaxPrintout) {
    vemo::data::VEmOErklSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(10));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2012));
    fall.setFinanzamtNummer(9198);
    fall.setFeldWert(FeldSchluessel("0100001"), "Mustermann");
    fall.setFeldWert(FeldSchluessel("0100002"), "Max");
    fall.setFeldWert(FeldSchluessel("0100402"), "03");
    fall.setFeldWert(FeldSchluessel("0100402", 2), "04");
    fall.setFeldWert(FeldSchluessel("0212001", 1, 3), "Messe");
    vemo::data::registerFinanzamt(vemo::data::Finanzamt(9198, "Finanzamt", "M\374nchen"));
    vemo::data::registerKennzahlMetaInformation(
        fall.getUnterfallart(), fall.getVeranlagungszeitraum(), "0100402",
        vemo::data::KennzahlMetaInformation("25", "10", "", vemo::vemobasis::FeldFormatPtr(), false));

    StartedComponent component;
    std::string dump;
    ASSERT_EQ(0, component.dump(fall, dumpPage(FIXIERUNGEN, "EStGenericIteratorAttendant", LAUFDATEN), dump));
    expectXPaths(dump, {
        {"string((//variable[@name='export.steuernamen'])[1])", "Mustermann Max"},
        {"string((//variable[@name='export.meta.finanzamtname'])[1])", "Finanzamt M\303\274nchen"},
        {"string((//variable[@name='export.meta.veranlagungszeitraum.kurzform'])[1])", "12"},
        {"string((//variable[@name='export.block103031.beschreibung'])[1])", "Unterschrift"},
        {"string(//context[variable[@name='vordrucknr']='1' and variable[@name='feld.kz']='25']"
         "/variable[@name='feld.wert'])",
         "R\303\266misch-katholisch"},
        {"string(//context[variable[@name='vordrucknr']='2' and variable[@name='feld.kz']='25']"
         "/variable[@name='feld.kzwert'])",
         "Altkatholisch"},
        {"string((//context[variable[@name='vordrucknr']='1'])[1]/variable[@name='mehrfachvordruck.n'])", "erste"},
        {"string((//context[variable[@name='vordrucknr']='2'])[1]/variable[@name='mehrfachvordruck.n'])",
         "weitere"},
        {"string(//context[variable[@name='feld.wert']='Messe']/variable[@name='fk0212001.text'])",
         " (3. Reisekostensachverhalt)"},
        {"count(//variable[@name='haru.platzDavor'])", "1"},
        {"string(//context[variable[@name='feld.wert']='Messe']/variable[@name='haru.platzDavor'])", "5"},
    });
}

} // namespace
