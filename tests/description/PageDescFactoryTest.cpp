/*
 * Checks the sources of page descriptions and their overrides: one reads through the data service
 * directory, one takes overrides from printxml below the working directory, and one reads files
 * whose paths it is given. Each test writes its files into a temporary directory, calls a source
 * and compares the returned bytes and the log. A log capture has to exist before the call whose
 * messages are checked, and its level has to admit them.
 */
#include "TestSupport.h"

#include "description/PageDescFactoryDEBUG.h"
#include "description/PageDescFactoryVEmOData.h"
#include "description/PageDescFactoryVEmODataDEBUG.h"
#include "util/BaseIntrusivePtr.h"

#include <vemo/data/Unterfallart.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/data/Veranlagungszeitraum.h>
#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using vemo::data::Unterfallart;
using vemo::data::VEmOSteuerFallBase;
using vemo::data::Veranlagungszeitraum;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::description::PageDescFactoryVEmODataDEBUG;

namespace {

// A fresh directory for the test, removed afterwards; also the working
// directory while the test runs, so that relative paths land in it.
class PageDescSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vemo-pagedesc-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir = pattern;
        // The old working directory is recorded before the switch, because TearDown has to return
        // to it.
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        vemo::data::setUfaVzDatenServiceDirectory("");
        // The process leaves the temporary directory before it is removed, so later tests do not
        // start in a deleted working directory.
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
    }
    // Creates missing parent directories, so a test can name a nested file such as
    // "service/2017_3.xml" directly. The returned path is absolute, because dir starts at /tmp.
    std::string write(const std::string& relative, const std::string& bytes) {
        const std::string path = dir + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        desctest::writeFileBytes(path, bytes);
        return path;
    }
    static void setCase(VEmOSteuerFallBase& steuerFall, const Unterfallart& ufa, int year) {
        steuerFall.setUnterfallart(ufa);
        steuerFall.setVeranlagungszeitraum(Veranlagungszeitraum(year));
    }

    std::string dir;
    std::filesystem::path previousDir;
};

TEST_F(PageDescSourceTest, DataServiceSourceLoadsThePageDescriptionOfTheCase) {
    static const char raw[] = "<vemoprint>\r\n<feld name=\"\344\244\"/>\0ende";
    // The length is passed explicitly because the text holds a NUL in the middle; sizeof - 1 drops
    // just the terminator. The CRLF, the non-ASCII bytes and the part after the NUL must all come
    // back unchanged.
    const std::string bytes(raw, sizeof(raw) - 1);
    write("service/2017_3.xml", bytes);
    vemo::data::setUfaVzDatenServiceDirectory(dir + "/service");
    VEmOSteuerFallBase steuerFall;
    setCase(steuerFall, Unterfallart(3, "ESt"), 2017);
    BaseIntrusivePtr<PageDescFactory> source(new PageDescFactoryVEmOData(&steuerFall));

    ScopedLogCapture capture(Level::Info);
    std::string xml;
    ASSERT_TRUE(source->loadPageDesc(xml));
    EXPECT_EQ(bytes, xml);
    EXPECT_TRUE(capture.sink().contains(
        Level::Info, "Lade Seitenbeschreibung fuer UFA >ESt< und VZ >2017< ueber VEmOUfaVzDatenService..."));
    // The name is the year followed by the numeric code of the case, here 2017 and 3, which is
    // also the base name of the file that was loaded.
    EXPECT_EQ("2017_3", source->getPageDescName());
    // This source supplies no override: the call returns false and must leave the caller's string
    // as it was.
    std::string untouched = "vorher";
    EXPECT_FALSE(source->loadCustomConfiguration(untouched));
    EXPECT_EQ("vorher", untouched);
}

TEST_F(PageDescSourceTest, DataServiceSourceFailures) {
    vemo::data::setUfaVzDatenServiceDirectory(dir);
    ScopedLogCapture capture(Level::Error);

    VEmOSteuerFallBase invalid;
    // The case type is built from a text without a code. The combination is refused with its own
    // message, and the name then carries the text twice in place of the code.
    setCase(invalid, Unterfallart("Unbekannt"), 2017);
    PageDescFactoryVEmOData noService(&invalid);
    std::string xml = "vorher";
    EXPECT_FALSE(noService.loadPageDesc(xml));
    EXPECT_EQ("vorher", xml);
    EXPECT_TRUE(capture.sink().contains(Level::Error,
                                        "Die Kombination von Unterfallart >Unbekannt< und "
                                        "Veranlagungszeitraum >2017< ist fehlerhaft - Ausdruck wird abgebrochen"));
    EXPECT_EQ("2017_Unbekannt_Unbekannt", noService.getPageDescName());

    VEmOSteuerFallBase withoutFile;
    // No file is written for this combination, so loading fails at a later point than above and
    // logs a different message.
    setCase(withoutFile, Unterfallart(5, "KSt"), 2018);
    PageDescFactoryVEmOData unreadable(&withoutFile);
    EXPECT_FALSE(unreadable.loadPageDesc(xml));
    EXPECT_TRUE(capture.sink().contains(
        Level::Error,
        "Konnte Seitenbeschreibung fuer UFA >KSt< und VZ >2018< nicht ueber VEmOUfaVzDatenService laden!"));

    // A null case must end in a plain false, and the name must still not be empty.
    PageDescFactoryVEmOData noCase(nullptr);
    EXPECT_FALSE(noCase.loadPageDesc(xml));
    EXPECT_FALSE(noCase.getPageDescName().empty());
}

TEST_F(PageDescSourceTest, DataServiceDebugSourceTakesTheOverrideFromPrintxml) {
    VEmOSteuerFallBase steuerFall;
    setCase(steuerFall, Unterfallart(3, "ESt"), 2017);
    PageDescFactoryVEmODataDEBUG source(&steuerFall);
    ScopedLogCapture capture(Level::Debug);
    std::string xml;
    // A missing override is a normal outcome: the call returns false and logs where it looked, but
    // no error about reading.
    EXPECT_FALSE(source.loadCustomConfiguration(xml));
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Seitenbeschreibung: printxml/2017_3.xml"));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Suche nach Konfigurationsueberschreibung in "
                                                      ">printxml/2017_3.KONFIGURATIONEN.xml<"));
    EXPECT_FALSE(capture.sink().contains(Level::Error, "eingelesen"));

    // The relative printxml path is resolved against the working directory that SetUp chose. The
    // same source finds the file on its second call, so the earlier miss is not remembered.
    write("printxml/2017_3.KONFIGURATIONEN.xml", "<konfigurationen/>");
    ASSERT_TRUE(source.loadCustomConfiguration(xml));
    EXPECT_EQ("<konfigurationen/>", xml);

    VEmOSteuerFallBase withoutCode;
    // Without a numeric code the path uses -99, which gives 2019_-99.xml.
    setCase(withoutCode, Unterfallart("ohne"), 2019);
    PageDescFactoryVEmODataDEBUG other(&withoutCode);
    EXPECT_FALSE(other.loadCustomConfiguration(xml));
    EXPECT_TRUE(capture.sink().contains(Level::Info, "Seitenbeschreibung: printxml/2019_-99.xml"));
}

TEST_F(PageDescSourceTest, FileSourceReadsPageDescriptionAndOverride) {
    // Six bytes are given by length; without it the string would end at the NUL after four.
    const std::string bytes("a\r\nb\0c", 6);
    const std::string page = write("seiten/seite.xml", bytes);
    write("seiten/seite.KONFIGURATIONEN.xml", "<konfigurationen/>");
    write("leer.xml", "");

    // The first path is the page itself, the second the base for the override: "seite.xml" leads
    // to "seite.KONFIGURATIONEN.xml" in the same directory.
    PageDescFactoryDEBUG source(page, page);
    std::string xml;
    ASSERT_TRUE(source.loadPageDesc(xml));
    EXPECT_EQ(bytes, xml);
    EXPECT_EQ(page, source.getPageDescName());
    ASSERT_TRUE(source.loadCustomConfiguration(xml));
    EXPECT_EQ("<konfigurationen/>", xml);

    // An override path without directory stays relative (here: the working directory).
    PageDescFactoryDEBUG relative("leer.xml", "seite.xml");
    xml = "vorher";
    // An existing but empty file counts as loaded, so the old content "vorher" is replaced by an
    // empty string.
    ASSERT_TRUE(relative.loadPageDesc(xml));
    EXPECT_EQ("", xml);
    EXPECT_FALSE(relative.loadCustomConfiguration(xml));
    write("seite.KONFIGURATIONEN.xml", "hier");
    ASSERT_TRUE(relative.loadCustomConfiguration(xml));
    EXPECT_EQ("hier", xml);
}

TEST_F(PageDescSourceTest, FileSourceFailures) {
    ScopedLogCapture capture(Level::Debug);
    // With a single argument there is no override path. The missing page is logged as fatal, while
    // the absent override path is just a debug message, hence the Debug capture level.
    PageDescFactoryDEBUG missing(dir + "/fehlt.xml");
    std::string xml;
    EXPECT_FALSE(missing.loadPageDesc(xml));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "XML Seitenbeschreibung existiert nicht: " + dir + "/fehlt.xml"));
    EXPECT_FALSE(missing.loadCustomConfiguration(xml));
    EXPECT_TRUE(capture.sink().contains(Level::Debug,
                                        "Pfad und Dateiname fuer austauschbare "
                                        "Seitenbeschreibungselemente nicht angegeben - Laden wird abgebrochen"));
}

} // namespace
