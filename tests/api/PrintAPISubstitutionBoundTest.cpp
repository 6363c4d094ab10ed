// What variable substitution adds to one artefact is bounded: variables that
// double each other are refused where the sum passes the bound, naming the
// variable being built, with 610501010 and nothing in the buffer, as a value
// past the bound of one value is; page descriptions that substitute a lot
// of the case's values still print.
#include "RequestFuzzInput.h"
#include "SampleFiles.h"
#include "SampleRequest.h"
#include "druck/support/PdfPruefung.h"
#include "support/LogLineSupport.h"

#include "util/SubstitutionBudget.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sample::lies;
using vemo::logger::Level;

const int ABGEBROCHEN = 610501010;

// The FATAL lines of the log.
std::vector<std::string> fatal(const vemo::logger::MemoryLogSink& sink) {
    std::vector<std::string> lines;
    for (const auto& record : sink.records()) {
        if (record.level == Level::Fatal) {
            lines.push_back(record.line);
        }
    }
    return lines;
}

std::string gesamtZeile(const std::string& variable, unsigned long grenze) {
    return "Variablensubstitution fuer Variable=" + variable + " ergibt insgesamt mehr als " + std::to_string(grenze) +
           " zusaetzliche Bytes - Abbruch";
}

TEST(SubstitutionBound, ARunPastABoundIsRefusedNamingTheVariableBeingBuilt) {
    // A parameter of 9 MiB, eight times in one global variable: past the bound of one value.
    const std::string gross(9u * 1024u * 1024u, 'x');
    std::string achtmal = sample::seitenbeschreibung();
    ASSERT_TRUE(sample::ersetze(achtmal, "<globalevariablen>",
                                "<globalevariablen><variable varname=\"acht\" varstringwert=\"${gross}${gross}${gross}"
                                "${gross}${gross}${gross}${gross}${gross}\"/>"));
    struct Fall {
        const char* name;
        std::string fall;
        std::string seitenbeschreibung;
        std::string zeile; // the FATAL line of the bound
        std::string wert;  // a piece of the value, in no FATAL line
    };
    const std::vector<Fall> faelle = {
        // Global variables that double each other, as the fuzz case's page description.
        {"verdoppelt", lies(requestfuzz::fuzzCaseFile()),
         lies(std::string(VEMO_TEST_DATA_DIR) + "/fuzz/fuzz_request/abgelehnt_zyklische_variablen.xml"),
         gesamtZeile("k8", SubstitutionBudget::MIN_LIMIT), "${k0}"},
        {"einWert", lies(VEMO_SAMPLE_CASE) + "parameter.gross = " + gross + "\n", achtmal,
         "Variablensubstitution fuer Variable=acht ergibt mehr als 67108864 Bytes - Abbruch", gross.substr(0, 64)},
    };
    for (const Fall& fall : faelle) {
        sample::SampleRequest lauf(fall.name, fall.fall);
        ASSERT_EQ("", lauf.setupFault()) << fall.name;
        for (const bool dump : {false, true}) {
            SCOPED_TRACE(std::string(fall.name) + (dump ? " dump" : " pdf"));
            vemo::logger::ScopedLogCapture log(Level::Info);
            std::string bytes = "vorher";
            EXPECT_EQ(ABGEBROCHEN,
                      dump ? lauf.dump(fall.seitenbeschreibung, bytes) : lauf.pdf(fall.seitenbeschreibung, bytes));
            EXPECT_EQ("", bytes);
            EXPECT_EQ(1u, vemo::test::countLines(log.sink(), Level::Fatal, fall.zeile));
            for (const std::string& line : fatal(log.sink())) {
                EXPECT_EQ(std::string::npos, line.find(fall.wert)) << line;
            }
        }
    }
}

// Every feld of the example's page description also carries the variable notiz.
std::string mitNotiz(const std::string& notiz) {
    std::string s = sample::seitenbeschreibung();
    const std::string feld = "<feld ID=";
    const std::string neu = "<feld notiz=\"" + notiz + "\" ID=";
    size_t felder = 0;
    for (size_t pos = s.find(feld); pos != std::string::npos; pos = s.find(feld, pos + neu.size())) {
        s.replace(pos, feld.size(), neu);
        ++felder;
    }
    EXPECT_GE(felder, 30u);
    return s;
}

// The sample case with donations 1 to anzahl (the sample has three).
std::string mitZuwendungen(int anzahl) {
    std::string fall = lies(VEMO_SAMPLE_CASE);
    for (int mzi = 4; mzi <= anzahl; ++mzi) {
        const casefile::Field empfaenger = {"0600101", "1", std::to_string(mzi), "", "06",
                                            "Verein Nummer " + std::to_string(mzi)};
        const casefile::Field betrag = {"0600102", "1", std::to_string(mzi), "123", "06", std::to_string(mzi) + ".00"};
        fall += empfaenger.line() + "\n" + betrag.line() + "\n";
    }
    return fall;
}

// Numbered words of at least bytes bytes.
std::string worte(size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        text += "Wort" + std::to_string(i) + " ";
    }
    return text;
}

// The field value anzahl times.
std::string feldWerte(int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += "${feld.wert}";
    }
    return text;
}

struct Druck {
    int pdf = -1;
    int dump = -1;
    std::string pdfBytes;
    std::string dumpBytes;
    size_t fehler = 0; // lines at ERROR and above
};

Druck drucke(const std::string& name, const std::string& fall, const std::string& seitenbeschreibung) {
    sample::SampleRequest lauf(name, fall);
    EXPECT_EQ("", lauf.setupFault());
    vemo::logger::ScopedLogCapture log(Level::Error);
    Druck druck;
    druck.pdf = lauf.pdf(seitenbeschreibung, druck.pdfBytes);
    druck.dump = lauf.dump(seitenbeschreibung, druck.dumpBytes);
    druck.fehler = vemo::test::countLevel(log.sink(), Level::Error) + vemo::test::countLevel(log.sink(), Level::Fatal);
    return druck;
}

TEST(SubstitutionBound, ALongNoteWithTheFieldValueOnEveryFieldPrints) {
    // Written with every one of the 4,000 donation fields, the note adds only the values.
    const std::string notiz = std::string(2500, 'a') + " ${feld.wert} " + std::string(2486, 'b');
    ASSERT_EQ(5000u, notiz.size());
    const Druck druck = drucke("notiz", mitZuwendungen(2000), mitNotiz(notiz));
    EXPECT_EQ(0, druck.pdf);
    EXPECT_EQ(0, druck.dump);
    EXPECT_EQ(0u, druck.fehler);
    EXPECT_GT(druck.dumpBytes.size(), 4000u * notiz.size());
    EXPECT_EQ(1u, vemo::test::zaehle(druck.dumpBytes, " Verein Nummer 2000 "));
    EXPECT_NE(std::string::npos, vemo::test::pdfText(vemo::test::schreibeDatei("notiz.pdf", druck.pdfBytes))
                                     .find("Verein Nummer 2000"));
}

TEST(SubstitutionBound, EightFieldValuesOnEveryFieldPrintALongExplanation) {
    // About 2.2 MiB of words: eight copies add more than 16 MiB, eight times the input.
    const std::string erlaeuterung = worte(2300000);
    const Druck druck =
        drucke("acht", sample::fallMitWert(lies(VEMO_SAMPLE_CASE), "0700101", erlaeuterung), mitNotiz(feldWerte(8)));
    EXPECT_EQ(0, druck.pdf);
    EXPECT_EQ(0, druck.dump);
    EXPECT_EQ(0u, druck.fehler);
    EXPECT_GT(8 * erlaeuterung.size(), SubstitutionBudget::MIN_LIMIT);
    EXPECT_GE(vemo::test::zaehle(druck.dumpBytes, "Wort12345 "), 8u); // the copies are in the dump
    EXPECT_GT(vemo::test::pdfSeiten(vemo::test::schreibeDatei("acht.pdf", druck.pdfBytes)), 300); // and printed
}

TEST(SubstitutionBound, GrowsWithThePageDescriptionAndTheParameters) {
    // 80 copies of a 300,000-byte explanation add 24 MB: past 64 times the case's values and the
    // page description, not once either holds 1 MiB more.
    const std::string fall = sample::fallMitWert(lies(VEMO_SAMPLE_CASE), "0700101", worte(300000));
    const std::string seitenbeschreibung = mitNotiz(feldWerte(80));
    std::string gepolstert = seitenbeschreibung;
    ASSERT_TRUE(sample::ersetze(gepolstert, "<fixierungen>",
                                "<!--" + std::string(1024 * 1024, 'x') + "--><fixierungen>"));
    struct Fall {
        const char* name;
        std::string fall;
        std::string seitenbeschreibung;
        int ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"knapp", fall, seitenbeschreibung, ABGEBROCHEN},
        {"seitenbeschreibung", fall, gepolstert, 0},
        {"parameter", fall + "parameter.polster = " + std::string(1024 * 1024, 'p') + "\n", seitenbeschreibung, 0},
    };
    for (const Fall& f : faelle) {
        sample::SampleRequest lauf(f.name, f.fall);
        ASSERT_EQ("", lauf.setupFault()) << f.name;
        vemo::logger::ScopedLogCapture log(Level::Fatal);
        std::string pdf;
        std::string dump;
        EXPECT_EQ(f.ergebnis, lauf.pdf(f.seitenbeschreibung, pdf)) << f.name;
        EXPECT_EQ(f.ergebnis, lauf.dump(f.seitenbeschreibung, dump)) << f.name;
        EXPECT_EQ(f.ergebnis == 0 ? 0u : 2u,
                  vemo::test::countWithText(log.sink(), " - Variablensubstitution fuer Variable=notiz ergibt insgesamt "
                                                        "mehr als "))
            << f.name;
    }
}

} // namespace
