// Conditions through the print API with the example's page description: a
// variable condition and the Sachbereich conditions compare a variable's text
// as it is printed, whatever the case value around or in it holds.
#include "SampleRequest.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using sample::ersetze;
using sample::lies;

// A row that prints the mark of its alternative and the variable w.
std::string vorlage(const std::string& id, const std::string& marke) {
    return "<vorlage ID=\"" + id + "\"><druckzeile xpos=\"0\" platzDavor=\"1.5\">"
           "<drucktext xpos=\"0\" breite=\"40\" inhalt=\"" + marke + "\" fontgroesse=\"9\"/>"
           "<drucktext xpos=\"45\" breite=\"120\" inhalt=\"w\" fontgroesse=\"9\"/></druckzeile></vorlage>";
}

// The sample's page description with the conditional template "b": its
// first alternative is taken when the condition holds.
std::string mitVorlageB(const std::string& bedingung) {
    std::string s = sample::seitenbeschreibung();
    const std::string b = "<bedingtevorlage ID=\"b\"><alternativen><alternative>" + bedingung +
                          vorlage("b.ja", "marke.ja") +
                          "</alternative><alternative><bedingung auswerten=\"Bedingung_istWahr\"/>" +
                          vorlage("b.nein", "marke.nein") + "</alternative></alternativen></bedingtevorlage>";
    EXPECT_TRUE(ersetze(s, "</formatvorlagen>", b + "</formatvorlagen>"));
    return s;
}

// The field of the sample's page description printed through "b", with the marks and the attributes given.
void druckeMitB(std::string& s, const std::string& feld, const std::string& zeile, const std::string& ja,
                const std::string& nein, const std::string& attribute) {
    const std::string alt = "<feld ID=\"" + feld + "\" vorlageRef=\"zeile\" zeile.nr=\"" + zeile + "\"";
    EXPECT_TRUE(ersetze(s, alt,
                        "<feld ID=\"" + feld + "\" vorlageRef=\"b\" marke.ja=\"" + ja + "\" marke.nein=\"" + nein +
                            "\" " + attribute + " zeile.nr=\"" + zeile + "\""))
        << feld;
}

// Field 0100103 through "b".
std::string mitBedingung(const std::string& bedingung, const std::string& feldAttribute) {
    std::string s = mitVorlageB(bedingung);
    druckeMitB(s, "0100103", "3", "GETROFFEN", "DANEBEN", feldAttribute);
    return s;
}

// The lines of text that start with the mark, blanks collapsed.
std::vector<std::string> zeilenMit(const std::string& text, const std::string& marke) {
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream worte(zeile);
        std::string wort;
        std::string gesammelt;
        while (worte >> wort) {
            gesammelt += (gesammelt.empty() ? "" : " ") + wort;
        }
        if (gesammelt.compare(0, marke.size(), marke) == 0) {
            zeilen.push_back(gesammelt);
        }
    }
    return zeilen;
}

struct Vergleich {
    const char* name;
    const char* w;        // the attribute w of the field
    const char* wert;     // the case value of 0100103
    const char* erwartet; // varstringwert, the text w prints
};

class BedingungAufGedrucktenText : public ::testing::Test {};

TEST_F(BedingungAufGedrucktenText, AVariableConditionMatchesTheTextAsPrinted) {
    const std::vector<Vergleich> faelle = {
        {"prefixed", "X${feld.wert}", "03", "X03"},
        {"dollar", "${feld.wert}", "A$B", "A$B"},
        {"backslash", "${feld.wert}", "A\\B", "A\\B"},
        {"braces", "${feld.wert}", "A{B}", "A{B}"},
        {"reference", "${feld.wert}", "${x}", "${x}"},
        {"referenceAfterText", "Y${feld.wert}Z", "${x}", "Y${x}Z"},
    };
    for (const Vergleich& fall : faelle) {
        sample::SampleRequest lauf(fall.name, sample::fallMitWert(lies(VEMO_SAMPLE_CASE), "0100103", fall.wert));
        ASSERT_EQ(lauf.setupFault(), "") << fall.name;
        for (const bool negiert : {false, true}) {
            const std::string bedingung = std::string("<bedingung auswerten=\"Bedingung_variablenWert\" varname=\"w\" "
                                                      "varstringwert=\"") +
                                          fall.erwartet + "\"" + (negiert ? " negiert=\"ja\"" : "") + "/>";
            const std::string seitenbeschreibung = mitBedingung(bedingung, std::string("w=\"") + fall.w + "\"");
            const std::string name = std::string(fall.name) + (negiert ? "-negated" : "");
            std::string pdf;
            ASSERT_EQ(0, lauf.pdf(seitenbeschreibung, pdf)) << name;
            const std::string text = vemo::test::pdfText(vemo::test::schreibeDatei(name + ".pdf", pdf));
            const std::string gewaehlt = negiert ? "DANEBEN" : "GETROFFEN";
            const std::string nicht = negiert ? "GETROFFEN" : "DANEBEN";
            EXPECT_EQ(zeilenMit(text, gewaehlt), std::vector<std::string>{gewaehlt + " " + fall.erwartet}) << name;
            EXPECT_EQ(text.find(nicht), std::string::npos) << name;

            std::string dump;
            ASSERT_EQ(0, lauf.dump(seitenbeschreibung, dump)) << name;
            EXPECT_NE(dump.find(negiert ? "b.nein" : "b.ja"), std::string::npos) << name;
            EXPECT_EQ(dump.find(negiert ? "b.ja" : "b.nein"), std::string::npos) << name;
        }
    }
}

TEST_F(BedingungAufGedrucktenText, TwoFieldsOfOneSachbereichSeeNoChange) {
    // The Sachbereiche of the two fields; the last pair differs in a byte that printing drops.
    const std::vector<std::pair<std::string, std::string>> paare = {
        {"A$B", "A$B"}, {"A\\B", "A\\B"}, {"A{B}", "A{B}"}, {"${x}", "${x}"}, {"A$B", std::string("A$B\001")}};
    for (const auto& paar : paare) {
        const std::string& sachbereich = paar.second;
        std::string fall = lies(VEMO_SAMPLE_CASE);
        fall = sample::fallMitSachbereich(fall, "0100101", paar.first);
        fall = sample::fallMitSachbereich(fall, "0100102", paar.second);
        sample::SampleRequest lauf("sachbereich", fall);
        ASSERT_EQ(lauf.setupFault(), "") << sachbereich;
        std::string s = mitVorlageB("<bedingung auswerten=\"Bedingung_hatMZI_1_keinSachbereichswechsel\"/>");
        druckeMitB(s, "0100101", "1", "GLEICH", "WECHSEL", "w=\"${feld.wert}\"");
        druckeMitB(s, "0100102", "2", "GLEICH", "WECHSEL", "w=\"${feld.wert}\"");
        std::string pdf;
        ASSERT_EQ(0, lauf.pdf(s, pdf)) << sachbereich;
        const std::string text = vemo::test::pdfText(vemo::test::schreibeDatei("sachbereich.pdf", pdf));
        // The first field with a Sachbereich begins one; the second stays in it.
        EXPECT_EQ(zeilenMit(text, "WECHSEL"), std::vector<std::string>{"WECHSEL Erika"}) << sachbereich;
        EXPECT_EQ(zeilenMit(text, "GLEICH"), std::vector<std::string>{"GLEICH Mustermann"}) << sachbereich;
    }
}

} // namespace
