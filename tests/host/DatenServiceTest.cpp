/*
 * Checks the lookup of a service by case kind and year, and what that service then delivers: the
 * raw page description, field metadata and tax offices. The folder and the registry are
 * process-wide state, so a test fills them first, asks for a service next, and the fixture resets
 * both afterwards. Page descriptions come from real files in a temporary folder, while metadata
 * and tax offices come from the registration calls.
 */
#include "vemo/data/VEmOUfaVzDatenService.h"
#include "vemo/vemobasis/FeldFormatZahl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace vemo::data;

namespace {

class DatenService : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vemohost-printxml-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        setUfaVzDatenServiceDirectory(dir_);
    }
    void TearDown() override {
        // Folder and registry outlive the fixture object; without these two resets a later test
        // would see this test's values.
        setUfaVzDatenServiceDirectory("");
        clearUfaVzDatenServiceRegistry();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string dir_;
};

} // namespace

TEST_F(DatenService, LoadsPageDescriptionByYearAndCode) {
    std::string xml("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><vemoprint>\344</vemoprint>");
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the service reads it.
    std::ofstream(dir_ + "/2017_3.xml", std::ios::binary) << xml;

    std::unique_ptr<VEmOUfaVzDatenService> service(getUfaVzDatenService(Unterfallart(3), Veranlagungszeitraum(2017)));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->getName(), "2017_3");
    EXPECT_EQ(service->getUnterfallart().getCode(), 3);
    EXPECT_EQ(service->getVeranlagungszeitraum().getJahr(), 2017);
    std::string out;
    ASSERT_TRUE(service->getSeitenbeschreibung(out));
    EXPECT_EQ(out, xml);

    // A service is created even when there is no file 2017_4.xml; the absence shows up on reading,
    // and the output string then keeps its old value.
    std::unique_ptr<VEmOUfaVzDatenService> missing(getUfaVzDatenService(Unterfallart(4), Veranlagungszeitraum(2017)));
    ASSERT_NE(missing, nullptr);
    out = "keep";
    EXPECT_FALSE(missing->getSeitenbeschreibung(out));
    EXPECT_EQ(out, "keep");
}

TEST_F(DatenService, InvalidCombinationGivesNoService) {
    // A kind given as text has no code and a default year is unset; either one alone is enough to
    // get null.
    EXPECT_EQ(getUfaVzDatenService(Unterfallart("ESt"), Veranlagungszeitraum(2017)), nullptr);
    EXPECT_EQ(getUfaVzDatenService(Unterfallart(3), Veranlagungszeitraum()), nullptr);
}

TEST_F(DatenService, FolderFromEnvironmentWhenNotSet) {
    std::ofstream(dir_ + "/2018_10.xml") << "<vemoprint/>";
    setUfaVzDatenServiceDirectory("");
    setenv("VEMO_PRINTXML_DIR", dir_.c_str(), 1);
    std::unique_ptr<VEmOUfaVzDatenService> service(getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum(2018)));
    // The variable is removed before the read, which still succeeds: the path is settled when the
    // service is created. A service created after this line has an empty path.
    unsetenv("VEMO_PRINTXML_DIR");
    std::string out;
    ASSERT_TRUE(service->getSeitenbeschreibung(out));
    EXPECT_EQ(out, "<vemoprint/>");

    std::unique_ptr<VEmOUfaVzDatenService> none(getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum(2018)));
    EXPECT_EQ(none->getDateiPfad(), "");
    EXPECT_FALSE(none->getSeitenbeschreibung(out));
}

TEST_F(DatenService, MetadataAndTaxOffices) {
    vemo::vemobasis::FeldFormatPtr format(
        new vemo::vemobasis::FeldFormatZahl(-1, "MitVorzeichen", 2, 0, -1, 1, 0, 'P'));
    registerKennzahlMetaInformation(Unterfallart(10), Veranlagungszeitraum(2012), "0100",
                                    KennzahlMetaInformation("12", "SB1", "ha/a/m", format, true));
    registerFinanzamt(Finanzamt(9198, "Finanzamt", "Musterstadt"));

    std::unique_ptr<VEmOUfaVzDatenService> service(getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum(2012)));
    KennzahlMetaInformation meta;
    // The entry was registered under "0100" alone, so the other key parts 3, 2 and 5 do not
    // influence the lookup.
    ASSERT_TRUE(service->getKennzahlMetaInformation(FeldSchluessel("0100", 3, 2, 5), meta));
    EXPECT_EQ(meta.getKennzahl(), "12");
    EXPECT_EQ(meta.getSachbereich(), "SB1");
    EXPECT_EQ(meta.getSonderdruck(), "ha/a/m");
    EXPECT_EQ(meta.getFeldFormat().get(), format.get());
    EXPECT_TRUE(meta.isErsteSeiteFeld());
    EXPECT_FALSE(service->getKennzahlMetaInformation(FeldSchluessel("0200"), meta));

    std::unique_ptr<VEmOUfaVzDatenService> otherYear(getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum(2013)));
    EXPECT_FALSE(otherYear->getKennzahlMetaInformation(FeldSchluessel("0100"), meta));

    Finanzamt fa;
    // Tax offices are registered without kind or year, so the 2013 service finds one although it
    // has no metadata for that year.
    ASSERT_TRUE(otherYear->getFinanzamt(9198, fa));
    EXPECT_EQ(fa.getName1() + " " + fa.getName2(), "Finanzamt Musterstadt");
    EXPECT_FALSE(otherYear->getFinanzamt(1, fa));
}
