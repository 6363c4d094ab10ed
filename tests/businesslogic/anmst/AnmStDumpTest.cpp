// Advance-return printouts through the print API: a "KapEStA" case with a
// debtor abroad, and a wage-tax registration with its region labels.
#include "businesslogic/BasicIteratorAttendantDumpSupport.h"

#include <vemo/data/DatenLieferant.h>
#include <vemo/data/VEmOAnmeldeSteuerFall.h>

#include <gtest/gtest.h>

using namespace attendanttest;
using vemo::data::FeldSchluessel;

namespace {

// Follows the debtor and the adviser into numbered sender blocks: the debtor becomes 1, the
// adviser 2, and no number 3 appears.
TEST(AnmStDump, DebtorAbroadOfAKapEStACase) {
    vemo::data::VEmOAnmeldeSteuerFall fall;
    // The case kind is given a number and a name; the export shows the name KapEStA, not 41.
    fall.setUnterfallart(vemo::data::Unterfallart(41, "KapEStA"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(vemo::data::Veranlagungszeitraum::ART_MONAT, 2012,
                                                                  3, 0, 0));
    fall.setFeldWert(FeldSchluessel("Schuldner_Name"), "Schuldner AG");
    fall.setFeldWert(FeldSchluessel("Schuldner_AuslandsPLZ"), "A-1010");
    fall.setFeldWert(FeldSchluessel("Schuldner_Ort"), "Wien");
    // Octal 326 is the Latin-1 byte for the capital O with umlaut. The dump is UTF-8, where the
    // same letter takes the two bytes 303 and 226, so the text expected below is written
    // differently.
    fall.setFeldWert(FeldSchluessel("Schuldner_Land"), "\326sterreich");
    fall.setFeldWert(FeldSchluessel("Berater_Name"), "Beraterin");

    StartedComponent component;
    std::string dump;
    ASSERT_EQ(0, component.dump(fall,
                                dumpPage("<fixierungsklasse klassenname=\"AnmStVorbereitung\" "
                                         "exportvariablen=\"export.absender.1.plz\">"
                                         "<variable varname=\"absender.schuldner.ueberschrift\" "
                                         "varstringwert=\"Schuldner\"/></fixierungsklasse>",
                                         "", "<feld ID=\"Schuldner_Name\" vorlageRef=\"z\"/>"),
                                dump));
    // Postcode, town and country are joined in plz, with a blank after A-1010 and a comma after
    // Wien. ort is still exported, but empty. Its count of 1 has to be checked as well, because
    // string() also returns an empty text for a variable that does not exist.
    expectXPaths(dump, {
                        {"string((//variable[@name='export.absender.1.name'])[1])", "Schuldner AG"},
                        {"string((//variable[@name='export.absender.1.ueberschrift'])[1])", "Schuldner"},
                        {"string((//variable[@name='export.absender.1.plz'])[1])", "A-1010 Wien, \303\226sterreich"},
                        {"count((//variable[@name='export.absender.1.ort'])[1])", "1"},
                        {"string((//variable[@name='export.absender.1.ort'])[1])", ""},
                        {"string((//variable[@name='export.absender.2.name'])[1])", "Beraterin"},
                        {"count(//variable[@name='export.absender.3.name'])", "0"},
                        {"string((//variable[@name='export.meta.unterfallart'])[1])", "KapEStA"},
                    });
}

// Three fields go through the LStAIteratorAttendant, but only two label texts come out; a field
// without one still carries the name of its form.
TEST(AnmStDump, WageTaxRegistrationLabelsByRegion) {
    vemo::data::VEmOAnmeldeSteuerFall fall;
    fall.setUnterfallart(vemo::data::Unterfallart(42, "LStA"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(vemo::data::Veranlagungszeitraum::ART_MONAT, 2012,
                                                                  3, 0, 0));
    fall.setAnmeldeTyp(64);
    fall.setFinanzamtNummer(2401);
    // No debtor or adviser is set in this case, and the data supplier becomes sender 1.
    fall.setDatenLieferant(vemo::data::DatenLieferant("Lieferant GmbH", "Weg 1", "10115", "Berlin", "", ""));
    // The three fields have values, yet the dump must hold no feld.wert.
    fall.setFeldWert(FeldSchluessel("64"), "1,00");
    fall.setFeldWert(FeldSchluessel("68"), "2,00");
    fall.setFeldWert(FeldSchluessel("70"), "3,00");

    StartedComponent component;
    std::string dump;
    ASSERT_EQ(0, component.dump(fall,
                                dumpPage("<fixierungsklasse klassenname=\"AnmStVorbereitung\" "
                                         "exportvariablen=\"export.steuerfall.anmeldetyp\"/>",
                                         "LStAIteratorAttendant",
                                         "<vordruck ID=\"v\" name=\"L\"><feld ID=\"64\" vorlageRef=\"z\"/>"
                                         "<feld ID=\"68\" vorlageRef=\"z\"/><feld ID=\"70\" vorlageRef=\"z\"/>"
                                         "</vordruck>"),
                                dump));
    // The first path finds a context that has a vorlageRef but no feldtext, which is a field
    // without a label. In the path for the first label, [1] counts under each parent and string()
    // takes the first hit. The second label needs the brackets, because a bare [2] would look for
    // two labels under one parent.
    expectXPaths(dump, {
                        {"string(//context[variable[@name='vorlageRef'] and not(variable[@name='feldtext'])]"
                         "/variable[@name='vordruck.name'])",
                         "L"},
                        {"count(//variable[@name='feldtext'])", "2"},
                        {"string(//variable[@name='feldtext'][1])", "Beitr\303\244ge zur Arbeitskammer"},
                        {"string((//variable[@name='feldtext'])[2])", "Arbeiterkammerbeitr\303\244ge"},
                        {"count(//variable[@name='feld.wert'])", "0"},
                        {"string((//variable[@name='export.steuerfall.anmeldetyp'])[1])", "64"},
                        {"string((//variable[@name='export.absender.1.name'])[1])", "Lieferant GmbH"},
                    });
}

} // namespace
