/*
 * Checks how the PDF output channel turns trees of output nodes and XML templates into documents
 * of print elements, and how it finishes them. Most tests hold a factory scope, build a rendering
 * from a template string, render nodes that carry variables, then compare the elements, margins
 * and log lines that result. A channel keeps its documents and template buffers from one render
 * call to the next, so several tests render twice and build on the earlier state. Log capture is
 * part of the checks: refused input is reported there while rendering goes on.
 */
#include "output/support/PdfTestSupport.h"

#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"
#include "output/pdf/XMLHaruDruckLinie.h"
#include "output/pdf/XMLHaruDruckText.h"
#include "util/IllegalStateException.h"
#include "util/OutputChannelException.h"

#include <vemo/logger/Logger.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace outputtest;
using vemo::logger::Level;
using vemo::logger::ScopedLogCapture;
using vemo::print::output::pdf::OutputChannelPDF;

namespace {

// The text element names the variable w, not a literal, so what it prints depends on the context
// of the node rendered with it.
const char* const TEXT_FORMAT = "<vorlage ID=\"v\"><text inhalt=\"w\" breite=\"20\"/></vorlage>";

// Looks at direct children only and skips those that are not text. A text inside a line element is
// therefore missing from the result, and the length may be smaller than getAnzahlKinder().
std::vector<std::string> texts(const DruckContainer* container) {
    std::vector<std::string> out;
    for (const ZeigerHandler<DruckElement>& k : container->getKinder()) {
        if (const DruckText* t = dynamic_cast<const DruckText*>(k.get())) {
            out.push_back(t->getText());
        }
    }
    return out;
}

} // namespace

// A null writer makes prepareOutput return 2 and leaves the channel without a document. The same
// channel can then be prepared again with a real writer, which returns 1 and opens exactly one
// document.
TEST(OutputChannelPDF, PrepareNeedsAWriterAndStartsTheFirstDocument) {
    ScopedLogCapture capture(Level::Fatal);
    OutputChannelPDF channel;
    std::string name = "pdf";
    vemo::util::VemoTypedMap parameters;
    EXPECT_EQ(2, channel.prepareOutput(name, BaseIntrusivePtr<vemo::print::output::OutputWriter>(), parameters));
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Ausgabeziel konfiguriert - Abbruch"));
    EXPECT_TRUE(channel.getDokumente().empty());
    EXPECT_EQ(nullptr, channel.getCurOutputDocument());

    MemoryTarget target;
    EXPECT_EQ(1, channel.prepareOutput(name, target.writer, parameters));
    ASSERT_EQ(1u, channel.getDokumente().size());
    DruckDokument* doc = channel.getCurOutputDocument();
    // The first document takes its name from the name handed to prepareOutput.
    EXPECT_EQ("pdf", doc->getName());
    // These four defaults (left 0, right 0, top 10, bottom 20 mm) are what the margin tests
    // further down fall back to.
    EXPECT_DOUBLE_EQ(0.0, mm(doc->getRandLinks()));
    EXPECT_DOUBLE_EQ(0.0, mm(doc->getRandRechts()));
    EXPECT_DOUBLE_EQ(10.0, mm(doc->getRandOben()));
    EXPECT_DOUBLE_EQ(20.0, mm(doc->getRandUnten()));
}

// The static walk prints fixation nodes and the dynamic walk prints complex nodes. Each tree here
// nests a node of the other kind, "im Static" and "im Dynamic", and neither text may appear.
TEST(OutputChannelPDF, EachWalkRendersItsNodeTypeOnly) {
    PdfFactoryScope factory;
    PdfRendering rendering(TEXT_FORMAT);
    auto fill = [&](int32_t type, const std::string& wert) {
        BaseIntrusivePtr<FormatContext> context = contextOf("k", 1);
        context->variables->setStringVariable("w", wert);
        Node n = nodeOver(context, type);
        // Type 7 gets no template, but its log line must be the one about the unknown type.
        if (type == OutputNode::FIXATION_NODE || type == OutputNode::COMPLEX) {
            n->setFormatInfo(rendering.vorlage("v"));
        }
        return n;
    };
    Node staticRoot = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    Node fixation = fill(OutputNode::FIXATION_NODE, "fix");
    fixation->children.push_back(fill(OutputNode::COMPLEX, "im Static"));
    staticRoot->children.push_back(fixation);
    staticRoot->children.push_back(fill(7, "sieben"));
    Node dynamicRoot = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
    Node complex = fill(OutputNode::COMPLEX, "eins");
    complex->children.push_back(fill(OutputNode::FIXATION_NODE, "im Dynamic"));
    complex->children.push_back(fill(OutputNode::COMPLEX, "zwei"));
    dynamicRoot->children.push_back(complex);
    Node ohneFormat = fill(OutputNode::COMPLEX, "ohne");
    // fill() has already attached a template; taking it away leaves a complex node that the
    // dynamic walk reaches but cannot print.
    ohneFormat->setFormatInfo(nullptr);
    dynamicRoot->children.push_back(ohneFormat);

    // Debug level is needed because the message about the missing format info is logged there,
    // while the unknown types are errors.
    ScopedLogCapture capture(Level::Debug);
    EXPECT_EQ(1, rendering.channel->addStaticOutput(staticRoot.get()));
    EXPECT_EQ(1, rendering.channel->addDynamicOutput(dynamicRoot.get()));
    // A null root counts as success and adds nothing, as the list of three texts below confirms.
    EXPECT_EQ(1, rendering.channel->addStaticOutput(nullptr));
    // The order follows the calls and the tree: the static text first, then the parent "eins"
    // before its child "zwei".
    EXPECT_EQ((std::vector<std::string>{"fix", "eins", "zwei"}), texts(rendering.document()));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Unbekannter Ausgabeknotentyp mit Typ-ID=7. Wird ignoriert."));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Unbekannter Ausgabeknotentyp mit Typ-ID=1. Wird ignoriert."));
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Unable to add output for given complex node because it contains no format info!"));
}

// A variable element sits between two text elements. Two children in the document show that the
// text after the foreign element is still rendered, so skipping does not end the template.
TEST(OutputChannelPDF, ForeignTemplateChildrenAreSkipped) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><text inhalt=\"w\" breite=\"20\"/><variable varname=\"x\" "
                           "varstringwert=\"1\"/><text inhalt=\"w\" breite=\"20\"/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    rendering.render("v", {{"w", "a"}});
    EXPECT_EQ(2u, rendering.document()->getAnzahlKinder());
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Unknown format info given - ignoring it!"));
}

// Class names are plain strings looked up at run time, so a missing or misspelled registration
// shows up only here or when a template is used. A new element class should be added to the list.
TEST(OutputChannelPDF, RegistrationCreatesEveryClassByName) {
    PdfFactoryScope factory;
    const char* classes[] = {"XMLHaruDruckText", "XMLHaruDruckTextFrei", "XMLHaruDruckZeile",
                             "XMLHaruLaufdatenbereich", "XMLHaruErstelleDokument", "XMLHaruErstellePuffer",
                             "XMLHaruDruckPuffer", "XMLHaruDruckLinie", "XMLHaruDruckTrennlinie",
                             "XMLHaruDruckRechteck", "XMLHaruTabellenZeile", "XMLHaruDruckSpalte",
                             "XMLHaruDruckSpalteDef", "XMLHaruDruckFliesstextBox"};
    for (const char* name : classes) {
        // The shared_ptr owns the allocated object. An unknown name or a wrong type ends as a null
        // pointer, which the next check reports together with the class name.
        boost::shared_ptr<XMLConfigObject> tag(
            dynamic_cast<XMLConfigObject*>(objectFactory->allocateObjectForClassname(name)));
        EXPECT_NE(nullptr, dynamic_cast<vemo::print::output::pdf::XMLHaruBaseXMLConfigObject*>(tag.get())) << name;
    }
    BaseIntrusivePtr<BaseObject> channel(objectFactory->allocateObjectForClassname("OutputChannelPDF"));
    ASSERT_NE(nullptr, dynamic_cast<OutputChannelPDF*>(channel.get()));
    // Until prepareOutput has supplied a name, the channel carries this placeholder.
    EXPECT_EQ("**unbekannt**", dynamic_cast<OutputChannelPDF*>(channel.get())->getName());

    // Without a factory nothing is registered and nothing breaks.
    ObjectFactory* kept = objectFactory;
    // objectFactory is global, so the pointer is kept and put back before the rendering below is
    // built. The finalize call made meanwhile must leave the registrations in the kept factory
    // alone.
    objectFactory = nullptr;
    vemo::print::output::pdf::output_channel_pdf_init();
    vemo::print::output::pdf::output_channel_pdf_finalize();
    objectFactory = kept;

    // A page description gets one new object per bound element.
    PdfRendering rendering("<vorlage ID=\"v\"><linie laenge=\"1\" xpos=\"1\"/><linie laenge=\"2\" xpos=\"1\"/>"
                           "</vorlage>");
    XDVorlage* format = rendering.vorlage("v");
    ASSERT_EQ(2u, format->getChildren().size());
    // Two elements of the same class must not share one object, or the second set of attributes
    // would overwrite the first.
    EXPECT_NE(format->getChildren().front().get(), format->getChildren().back().get());
    EXPECT_NE(nullptr, dynamic_cast<vemo::print::output::pdf::XMLHaruDruckLinie*>(format->getChildren().front().get()));
}

// A buffer keeps the values of the node that created it, not of the node that prints it. The first
// creation wins, and a second one under the same name is reported and ignored.
TEST(OutputChannelPDF, TemplateBuffersPrintTheValuesOfTheirNode) {
    PdfFactoryScope factory;
    PdfRendering rendering(
        "<vorlage ID=\"erstelle\"><erstellepuffer name=\"kopf\"><text inhalt=\"w\" breite=\"20\"/>"
        "<vorlage ID=\"fremd\"/></erstellepuffer></vorlage>"
        "<vorlage ID=\"drucke\"><druckpuffer name=\"kopf\"/><zeile xpos=\"0\"><druckpuffer name=\"kopf\"/></zeile>"
        "</vorlage>"
        "<vorlage ID=\"leer\"><erstellepuffer name=\"leer\"/><druckpuffer name=\"leer\"/></vorlage>"
        "<vorlage ID=\"fehlt\"><druckpuffer name=\"spaeter\"/><erstellepuffer name=\"spaeter\">"
        "<text inhalt=\"w\" breite=\"5\"/></erstellepuffer></vorlage>"
        "<vorlage ID=\"ohneName\"><erstellepuffer/><druckpuffer/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    // In order: the first "drucke" finds no buffer and leaves only an empty line, "erster" fills
    // the buffer, "zweiter" is turned away, and the last "drucke" prints "erster" once directly
    // and once inside a line. That makes three children: line, text, line.
    rendering.render({rendering.node("drucke", {{"w", "zu frueh"}}), rendering.node("erstelle", {{"w", "erster"}}),
                      rendering.node("erstelle", {{"w", "zweiter"}}), rendering.node("drucke", {{"w", "jetzt"}})});
    // Nothing before the buffer exists; then twice the first node's value.
    ASSERT_EQ(3u, rendering.document()->getAnzahlKinder());
    EXPECT_EQ(0u, rendering.elementAs<DruckZeile>(0)->getAnzahlKinder());
    EXPECT_EQ((std::vector<std::string>{"erster"}), texts(rendering.document()));
    EXPECT_EQ((std::vector<std::string>{"erster"}), texts(rendering.elementAs<DruckZeile>(2)));
    // The template "drucke" asks for the buffer twice, directly and inside the line, so its early
    // run logs each of the two messages twice.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Vorlagenpuffer mit Schluessel >kopf< nicht gefunden!"));
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Vorlagenpuffer mit Schluessel >kopf< nicht gefunden - wird ignoriert"));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Vorlagenpuffer fuer Schluessel >kopf< existiert bereits - "
                                                     "Erstellung wird ignoriert"));
    // The nested "fremd" template is reported when the buffer is printed, not when it is made: two
    // prints, two lines.
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Got an unknown Element within <XMLHaruDruckPuffer>."));

    // The counts below cover the second render only, but the document and the buffers of the first
    // are still there.
    capture.sink().clear();
    rendering.render({rendering.node("leer"), rendering.node("fehlt", {{"w", "x"}}), rendering.node("ohneName")});
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "spaeter")); // printed before it was made
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Kein >name< fuer XMLHaruErstellePuffer angegeben - wird ignoriert"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Kein >name< fuer XMLHaruDruckPuffer angegeben - wird ignoriert"));
    // Two lines for "spaeter" and one for each missing name add up to 4, which leaves none for
    // "leer".
    EXPECT_EQ(4u, capture.sink().records().size()); // the empty buffer logs nothing
    // Still the three children of the first render: a buffer that is made but not printed
    // afterwards adds nothing.
    EXPECT_EQ(3u, rendering.document()->getAnzahlKinder());
}

// A name or bookmark given empty is given: it takes the lines of its value,
// not those of a missing attribute.
TEST(OutputChannelPDF, EmptyNamesAreGivenNames) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"dok\"><dokument lesezeichen=\"\"/></vorlage>"
                           "<vorlage ID=\"puffer\"><druckpuffer name=\"\"/><erstellepuffer name=\"\">"
                           "<text inhalt=\"w\" breite=\"5\"/></erstellepuffer><druckpuffer name=\"\"/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    // The first node opens a second document, so the buffered text lands there. In the second node
    // the first print fails, the buffer is then made, and the last print finds it under the empty
    // name.
    rendering.render({rendering.node("dok"), rendering.node("puffer", {{"w", "gepuffert"}})});
    const OutputChannelPDF::dokument_list_t& docs = rendering.channel->getDokumente();
    ASSERT_EQ(2u, docs.size());
    // No variable has the empty name, so the bookmark falls back to "-".
    EXPECT_EQ("-", docs[1]->getName());
    EXPECT_EQ((std::vector<std::string>{"gepuffert"}), texts(rendering.document()));
    const char* const lines[] = {
        "Konnte Variable >< nicht im Context finden - verwende >-< als Lesezeichen",
        "Vorlagenpuffer mit Schluessel >< nicht gefunden!",
        "Vorlagenpuffer mit Schluessel >< nicht gefunden - wird ignoriert",
    };
    for (const char* line : lines) {
        EXPECT_EQ(1u, capture.sink().count(Level::Error, line)) << line;
    }
    // Three records in total rule out the extra lines about a missing name or a missing bookmark
    // attribute.
    EXPECT_EQ(3u, capture.sink().records().size());
}

// Covers a cycle over two buffers (a prints b, b prints a) and a buffer that prints itself
// directly. Without the refusal, printing would recurse without end.
TEST(OutputChannelPDF, ABufferThatPrintsItselfIsRefused) {
    PdfFactoryScope factory;
    PdfRendering rendering(
        "<vorlage ID=\"v\"><erstellepuffer name=\"a\"><text inhalt=\"w\" breite=\"5\"/><druckpuffer name=\"b\"/>"
        "</erstellepuffer><erstellepuffer name=\"b\"><druckpuffer name=\"a\"/></erstellepuffer>"
        "<erstellepuffer name=\"selbst\"><druckpuffer name=\"selbst\"/></erstellepuffer>"
        "<druckpuffer name=\"a\"/><druckpuffer name=\"selbst\"/><druckpuffer name=\"a\"/></vorlage>");
    ScopedLogCapture capture(Level::Error);
    rendering.render("v", {{"w", "x"}});
    // Printing a gives the text, enters b, and stops where b asks for a again. The second print of
    // a gives its text too, so the mark for a running print must be cleared once it is done.
    EXPECT_EQ((std::vector<std::string>{"x", "x"}), texts(rendering.document())); // each print of a: once
    EXPECT_EQ(2u, capture.sink().count(Level::Error, "Vorlagenpuffer >a< wuerde sich selbst drucken"));
    EXPECT_EQ(1u, capture.sink().count(Level::Error, "Vorlagenpuffer >selbst< wuerde sich selbst drucken"));
}

// The buffer has to keep alive what it needs of the creating node. The second node has no variable
// w of its own, so the text can come only from the first.
TEST(OutputChannelPDF, BufferedNodesOutliveTheirTree) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"e\"><erstellepuffer name=\"k\"><text inhalt=\"w\" breite=\"5\"/>"
                           "</erstellepuffer></vorlage><vorlage ID=\"d\"><druckpuffer name=\"k\"/></vorlage>");
    rendering.render({rendering.node("e", {{"w", "gehalten"}})}); // its tree is gone afterwards
    rendering.render({rendering.node("d")});
    EXPECT_EQ((std::vector<std::string>{"gehalten"}), texts(rendering.document()));
}

TEST(OutputChannelPDF, DocumentsAndRunDataAreas) {
    PdfFactoryScope factory;
    PdfRendering rendering(
        "<vorlage ID=\"dok\"><dokument lesezeichen=\"titel\"><text inhalt=\"titel\" breite=\"20\"/>"
        "<laufdatenbereich randOben=\"20\" randRechts=\"15\" randUnten=\"25\" randLinks=\"25\"/></dokument>"
        "<text inhalt=\"titel\" breite=\"20\"/></vorlage>"
        "<vorlage ID=\"ohne\"><dokument/><dokument lesezeichen=\"fehlt\"/></vorlage>"
        "<vorlage ID=\"rand\"><laufdatenbereich randOben=\"1\" randRechts=\"1\" randUnten=\"1\"/>"
        "<zeile xpos=\"0\"><laufdatenbereich randOben=\"1\" randRechts=\"1\" randUnten=\"1\" randLinks=\"1\"/></zeile>"
        "</vorlage>");
    ScopedLogCapture capture(Level::Debug);
    rendering.render({rendering.node("dok", {{"titel", "Anlage A"}})});
    // A reference to the channel's own list: it grows with the second render below and needs no
    // new fetch.
    const OutputChannelPDF::dokument_list_t& docs = rendering.channel->getDokumente();
    ASSERT_EQ(2u, docs.size());
    // The bookmark attribute names a variable, and the document is called by that variable's
    // value. Index 0 is the document that existed before.
    EXPECT_EQ("Anlage A", docs[1]->getName());
    EXPECT_EQ(docs[1].get(), rendering.document()); // stays current
    // A document element switches the current document for good, not just for its own children, so
    // the text that follows it in the template goes there as well.
    EXPECT_EQ(2u, docs[1]->getAnzahlKinder());      // the child and the later sibling
    EXPECT_DOUBLE_EQ(20.0, mm(docs[1]->getRandOben()));
    EXPECT_DOUBLE_EQ(15.0, mm(docs[1]->getRandRechts()));
    EXPECT_DOUBLE_EQ(25.0, mm(docs[1]->getRandUnten()));
    EXPECT_DOUBLE_EQ(25.0, mm(docs[1]->getRandLinks()));
    EXPECT_TRUE(capture.sink().contains(
        Level::Debug, "Laufdatenbereich wird gesetzt auf: {randoben=20,randrechts=15,randunten=25,randlinks=25}"));
    EXPECT_TRUE(capture.sink().contains(Level::Debug, "Erstelle neues DruckDokument mit Lesezeichen >Anlage A<."));

    capture.sink().clear();
    rendering.render({rendering.node("ohne"), rendering.node("rand")});
    // Template "ohne" opens one document for each of its two elements. A missing bookmark
    // attribute and an unknown variable are errors, yet neither stops the document from being
    // created.
    ASSERT_EQ(4u, docs.size());
    EXPECT_EQ("-", docs[2]->getName());
    EXPECT_EQ("-", docs[3]->getName());
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Zur Angabe eines HaruDokuments ist ein Attribut >lesezeichen< "
                                                      "mit Referenz auf eine gueltige Variable erforderlich - "
                                                      "verwende >-< als Lesezeichen"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Konnte Variable >fehlt< nicht im Context finden - verwende "
                                                      ">-< als Lesezeichen"));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Zur Angabe eines Laufdatenbereichs sind 4 Raender erforderlich."));
    EXPECT_TRUE(capture.sink().contains(Level::Error, "Die Angabe des Laufdatenbereichs ist nur direkt unter "
                                                      "<vorlage> erlaubt - wird ignoriert"));
    // The first area of "rand" lacks randLinks, so none of its margins is taken, not even the
    // valid randOben of 1. The second stands inside a line and is ignored as a whole.
    EXPECT_DOUBLE_EQ(10.0, mm(docs[3]->getRandOben())); // the channel's defaults stay
    EXPECT_DOUBLE_EQ(0.0, mm(docs[3]->getRandLinks()));
}

// A refused margin takes the channel's default for its side (top 10, right
// 0, bottom 20, left 0 mm); the other margins stay as given.
TEST(OutputChannelPDF, RefusedRunDataMarginTakesItsSidesDefault) {
    struct Fall {
        std::string raender;                // attributes of <laufdatenbereich>
        double oben, rechts, unten, links; // mm afterwards
        std::vector<std::string> abgelehnt; // refused attributes, in order
    };
    // Negative values are refused, down to the lowest 32-bit integer. Opposite margins are also
    // judged together: 150 + 147 = 297 costs the top its value and 110 + 100 = 210 the right,
    // while bottom and left stay. With 290 and 290 both go; even beside the default top of 10, a
    // bottom of 290 would make 300.
    const std::vector<Fall> faelle = {
        {"randOben=\"40\" randRechts=\"15\" randUnten=\"25\" randLinks=\"-100\"", 40, 15, 25, 0, {"randLinks"}},
        {"randOben=\"-1\" randRechts=\"-2147483648\" randUnten=\"25\" randLinks=\"20\"", 10, 0, 25, 20,
         {"randOben", "randRechts"}},
        {"randOben=\"150\" randRechts=\"0\" randUnten=\"147\" randLinks=\"5\"", 10, 0, 147, 5, {"randOben"}},
        {"randOben=\"10\" randRechts=\"110\" randUnten=\"10\" randLinks=\"100\"", 10, 0, 10, 100, {"randRechts"}},
        {"randOben=\"290\" randRechts=\"5\" randUnten=\"290\" randLinks=\"5\"", 10, 5, 20, 5,
         {"randOben", "randUnten"}},
        {"randOben=\"-5\" randRechts=\"5\" randUnten=\"300\" randLinks=\"5\"", 10, 5, 20, 5,
         {"randOben", "randUnten"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.raender);
        PdfFactoryScope factory;
        // A new rendering for each row, so that the margins start from the defaults and nothing
        // carries over from the row before.
        PdfRendering rendering("<vorlage ID=\"v\"><laufdatenbereich " + f.raender + "/></vorlage>");
        ScopedLogCapture capture(Level::Error);
        rendering.render("v");
        const DruckDokument* dokument = rendering.document();
        EXPECT_DOUBLE_EQ(f.oben, mm(dokument->getRandOben()));
        EXPECT_DOUBLE_EQ(f.rechts, mm(dokument->getRandRechts()));
        EXPECT_DOUBLE_EQ(f.unten, mm(dokument->getRandUnten()));
        EXPECT_DOUBLE_EQ(f.links, mm(dokument->getRandLinks()));
        const auto& records = capture.sink().records();
        // Has to be an ASSERT: the loop below uses the record index on abgelehnt too and would
        // read past its end if there were more records than expected.
        ASSERT_EQ(f.abgelehnt.size(), records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            // The text up to the opening quote pins down the attribute, and the index pins down
            // the order of the messages.
            EXPECT_NE(std::string::npos, records[i].line.find("<HaruLaufdatenbereich>: " + f.abgelehnt[i] + "=\""))
                << records[i].line;
            EXPECT_NE(std::string::npos, records[i].line.find("- Angabe wird ignoriert")) << records[i].line;
        }
    }
}

// The flow of the page starts at the top margin that was given next to a refused left one.
TEST(OutputChannelPDF, GoodMarginsNextToARefusedOneAreDrawn) {
    PdfFactoryScope factory;
    PdfRendering rendering("<vorlage ID=\"v\"><laufdatenbereich randOben=\"40\" randRechts=\"15\" "
                           "randUnten=\"25\" randLinks=\"-100\"/><text inhalt=\"w\" breite=\"60\"/></vorlage>");
    rendering.render("v", {{"w", "Oben"}});
    // Margins in the document model do not prove where text is drawn, so the finished PDF is
    // written to a file and the word positions are read back from it.
    const std::string pfad = vemo::test::schreibeDatei("rand.pdf", rendering.pdf());
    const std::vector<vemo::test::PdfWort> worte = vemo::test::pdfWorte(pfad);
    const vemo::test::PdfWort* wort = vemo::test::findeWort(worte, "Oben", 1);
    ASSERT_NE(nullptr, wort);
    // Millimetres to PDF points, 72 to the inch of 25.4 mm: 40 mm is about 113.4 pt.
    const double pt40 = 40.0 * 72.0 / 25.4;
    // Accepts about 112.4 to 125.4 pt, room for rounding and for the space above the glyphs. The
    // default top margin of 10 mm, about 28.3 pt, would fail clearly.
    EXPECT_GE(wort->yMin, pt40 - 1.0);
    EXPECT_LT(wort->yMin, pt40 + 12.0);
    EXPECT_LT(wort->xMin, 5.0); // the default left margin: 0
}

namespace {

// Refuses every assign, as a full or closed host buffer does.
class RefusingBuffer : public vemo::util::VEmOBuffer {
public:
    // Takes over no bytes, so the buffer's size stays 0, which the test below checks after the
    // failed finish.
    int assign(unsigned char*, unsigned long) override { return -1; }
};

} // namespace

// Two different failures must reach the caller as different exceptions: a buffer that refuses the
// data, and a writer that has no buffer at all. In both cases the channel must let go of its
// writer.
TEST(OutputChannelPDF, FinishingReleasesTheWriterAndPassesOutputFailuresOn) {
    PdfFactoryScope factory;
    PdfRendering rendering(TEXT_FORMAT);
    vemo::util::VemoTypedMap parameters;
    std::string name = "pdf";

    // Declared before the writer that points to it, so it is destroyed after that writer.
    RefusingBuffer refusing;
    BaseIntrusivePtr<vemo::print::output::OutputWriter> writer(new vemo::print::output::OutputWriterVEmOBuffer(&refusing));
    ASSERT_EQ(1, rendering.channel->prepareOutput(name, writer, parameters));
    rendering.render("v", {{"w", "x"}});
    EXPECT_EQ(2, writer->getReferenceCount()); // this test and the channel
    // Written as try and catch rather than EXPECT_THROW because the error code is checked as well.
    // ADD_FAILURE lets the remaining checks run if nothing is thrown.
    try {
        rendering.channel->finalizeOutput();
        ADD_FAILURE() << "no exception";
    } catch (const OutputChannelException& e) {
        EXPECT_EQ(6, e.getErrorCode());
    }
    // The count falls from 2 to 1 although finalizeOutput was left by an exception, so the release
    // must not depend on a successful write.
    EXPECT_EQ(1, writer->getReferenceCount()); // released on the way out
    EXPECT_EQ(0ul, refusing.size());

    // The second failure gets its own channel, independent of the one that has just failed to
    // finish.
    rendering.newChannel();
    BaseIntrusivePtr<vemo::print::output::OutputWriter> withoutBuffer(new vemo::print::output::OutputWriterVEmOBuffer());
    ASSERT_EQ(1, rendering.channel->prepareOutput(name, withoutBuffer, parameters));
    rendering.render("v", {{"w", "x"}});
    EXPECT_THROW(rendering.channel->finalizeOutput(), IllegalStateException);
    EXPECT_EQ(1, withoutBuffer->getReferenceCount());

    // A channel whose preparation failed finishes with 2 and draws nothing.
    OutputChannelPDF unprepared;
    ScopedLogCapture capture(Level::Fatal);
    // prepareOutput was not called on this channel at all, yet the result and the fatal message
    // are the same as for a null writer in the first test.
    EXPECT_EQ(2, unprepared.finalizeOutput());
    EXPECT_TRUE(capture.sink().contains(Level::Fatal, "Kein Ausgabeziel konfiguriert - Abbruch"));
}
