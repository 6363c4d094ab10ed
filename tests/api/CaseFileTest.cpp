// The tests' case-file helper: it writes back what it read, and the example's
// case reader sees the fields it changed or added.
#include "CaseFile.h"
#include "CaseFileReader.h"
#include "SampleFiles.h"
#include "druck/support/PdfPruefung.h"

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/util/VemoTypedMap.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using casefile::CaseFile;
using casefile::Field;

TEST(CaseFile, WritesBackWhatItRead) {
    const std::string text = sample::lies(VEMO_SAMPLE_CASE);
    const CaseFile fall = CaseFile::read(VEMO_SAMPLE_CASE);
    EXPECT_EQ(text, fall.text());
    EXPECT_EQ("a = 1\r\n# b\n\nc", CaseFile::parse("a = 1\r\n# b\n\nc").text());

    const std::vector<Field> felder = fall.fields();
    ASSERT_FALSE(felder.empty());
    EXPECT_EQ("0100101", felder[0].kennung);
    EXPECT_EQ("Erika", felder[0].value);
    const size_t spende = fall.find("0600101", 1);
    ASSERT_NE(CaseFile::npos, spende);
    Field zweite;
    ASSERT_TRUE(fall.records()[spende].field(zweite));
    EXPECT_EQ("2", zweite.mzi);
    EXPECT_EQ("Hamburger Tafel e. V.", zweite.value);
    EXPECT_EQ(CaseFile::npos, fall.find("0600101", 99));
    EXPECT_EQ(CaseFile::npos, fall.find("9999999"));
}

TEST(CaseFile, ChangedAndAddedFieldsReachTheReader) {
    CaseFile fall = CaseFile::read(VEMO_SAMPLE_CASE);
    const std::string vorher = fall.text();
    EXPECT_TRUE(fall.setValue("0100104", "Ingenieurin; Kapit\344nin"));
    EXPECT_FALSE(fall.setValue("9999999", "x"));
    // Only the changed line differs.
    const CaseFile alt = CaseFile::parse(vorher);
    const CaseFile neu = CaseFile::parse(fall.text());
    ASSERT_EQ(alt.records().size(), neu.records().size());
    size_t anders = 0;
    for (size_t i = 0; i < alt.records().size(); ++i) {
        anders += alt.records()[i].line != neu.records()[i].line ? 1 : 0;
    }
    EXPECT_EQ(1u, anders);

    Field vorlage;
    ASSERT_TRUE(fall.records()[fall.find("0600101")].field(vorlage));
    EXPECT_EQ(3u, fall.removeFields("0600101"));
    EXPECT_EQ(CaseFile::npos, fall.find("0600101"));
    for (int mzi = 1; mzi <= 50; ++mzi) {
        vorlage.mzi = std::to_string(mzi);
        vorlage.value = "Empf\344nger " + vorlage.mzi;
        fall.addField(vorlage);
    }
    const size_t erste = fall.find("0600101");
    EXPECT_EQ(erste + 49, fall.find("0600101", 49)); // one after the other

    const std::string pfad = vemo::test::schreibeDatei("fall.txt", fall.text());
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VemoTypedMap parameter;
    std::string fehler;
    ASSERT_TRUE(example::CaseFileReader().read(pfad, steuerfall, parameter, fehler)) << fehler;
    bool gefunden = false;
    EXPECT_EQ("Ingenieurin; Kapit\344nin", steuerfall.getFeldWert(gefunden, "0100104", 1, 1));
    EXPECT_TRUE(gefunden);
    EXPECT_EQ("Empf\344nger 50", steuerfall.getFeldWert(gefunden, "0600101", 1, 50));
    EXPECT_TRUE(gefunden);
}

} // namespace
