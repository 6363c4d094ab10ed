// Helpers of the PDF channel tests: a global object factory with the PDF
// tag classes, page descriptions parsed with short element names bound to
// them, a prepared channel and output nodes carrying a format; one element
// rendered alone against what it should print and log.
#pragma once

#include "output/support/OutputTestSupport.h"

#include "description/xml/XDConfig.h"
#include "description/xml/XDParser.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDVorlage.h"
#include "druck/DruckDokument.h"
#include "output/pdf/OutputChannelPDF.h"
#include "output/pdf/OutputChannelPDFInit.h"
#include "output/pdf/OutputChannelPDFUtils.h"
#include "util/ObjectFactory.h"

#include <vemo/logger/Logger.h>
#include <vemo/util/VemoTypedMap.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace outputtest {

// The element names the test page descriptions use for the PDF tag classes.
inline std::string tagRegistrations() {
    const std::pair<const char*, const char*> names[] = {
        {"text", "XMLHaruDruckText"},           {"textfrei", "XMLHaruDruckTextFrei"},
        {"zeile", "XMLHaruDruckZeile"},         {"laufdatenbereich", "XMLHaruLaufdatenbereich"},
        {"dokument", "XMLHaruErstelleDokument"}, {"erstellepuffer", "XMLHaruErstellePuffer"},
        {"druckpuffer", "XMLHaruDruckPuffer"},  {"linie", "XMLHaruDruckLinie"},
        {"trennlinie", "XMLHaruDruckTrennlinie"}, {"rechteck", "XMLHaruDruckRechteck"},
        {"tabellenzeile", "XMLHaruTabellenZeile"}, {"spalte", "XMLHaruDruckSpalte"},
        {"spaltedef", "XMLHaruDruckSpalteDef"}, {"box", "XMLHaruDruckFliesstextBox"},
    };
    std::string xml;
    for (const auto& n : names) {
        xml += std::string("<registrierklasse klassenname=\"") + n.second + "\" elementname=\"" + n.first + "\"/>\n";
    }
    return xml;
}

// Installs a fresh global factory with the PDF classes for one scope.
class PdfFactoryScope {
public:
    PdfFactoryScope() : m_previous(objectFactory) {
        objectFactory = new ObjectFactory("Allocator");
        vemoprint_init_output_channel_pdf_utils();
        vemo::print::output::pdf::output_channel_pdf_init();
    }
    ~PdfFactoryScope() {
        delete objectFactory;
        objectFactory = m_previous;
    }
    PdfFactoryScope(const PdfFactoryScope&) = delete;
    PdfFactoryScope& operator=(const PdfFactoryScope&) = delete;

private:
    ObjectFactory* m_previous;
};

// A parsed page description of format templates and a prepared channel.
class PdfRendering {
public:
    typedef std::vector<std::pair<std::string, std::string> > variables_t;

    // formats: the "vorlage" elements (inside "formatvorlagen").
    explicit PdfRendering(const std::string& formats) : parser(new XDParser()) {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<vemoprint>\n" +
                                tagRegistrations() + "<formatvorlagen>" + formats + "</formatvorlagen></vemoprint>";
        parser->parseString(xml, VEMOPRINT_XML_ENCODING_DEFAULT);
        newChannel();
    }

    // A fresh prepared channel (a request of its own) over the same parsed formats.
    void newChannel() {
        target.reset(new MemoryTarget());
        channel = new vemo::print::output::pdf::OutputChannelPDF();
        std::string name = "pdf";
        vemo::util::VemoTypedMap parameters;
        EXPECT_EQ(1, channel->prepareOutput(name, target->writer, parameters));
    }

    // Finishes the request: the PDF bytes (empty when the channel failed).
    std::string pdf() {
        EXPECT_EQ(1, channel->finalizeOutput());
        return target->text();
    }

    XDVorlage* vorlage(const std::string& id) const {
        XMLConfigObject* root = parser->getRoot().get();
        for (const XMLConfigObject::xmlconfig_object_ptr_t& section : root->getChildren()) {
            for (const XMLConfigObject::xmlconfig_object_ptr_t& child : section->getChildren()) {
                XDVorlage* format = dynamic_cast<XDVorlage*>(child.get());
                if (format != nullptr && format->getId() == id) {
                    return format;
                }
            }
        }
        ADD_FAILURE() << "no format " << id;
        return nullptr;
    }

    // A complex node with that format over a context holding the string variables.
    Node node(const std::string& format, const variables_t& variables = {}, unsigned contextId = 1) const {
        BaseIntrusivePtr<FormatContext> context = contextOf("knoten", contextId);
        for (const auto& v : variables) {
            context->variables->setStringVariable(v.first, v.second);
        }
        Node made = nodeOver(context, OutputNode::COMPLEX);
        made->setFormatInfo(vorlage(format));
        return made;
    }

    // Renders the nodes as the dynamic output of one request.
    void render(const std::vector<Node>& nodes) {
        Node root = nodeOf(OutputNode::CONTAINER_BEGIN_NODE);
        for (const Node& n : nodes) {
            root->children.push_back(n);
        }
        EXPECT_EQ(1, channel->addDynamicOutput(root.get()));
    }
    void render(const std::string& format, const variables_t& variables = {}) { render({node(format, variables)}); }

    DruckDokument* document() const { return channel->getCurOutputDocument(); }
    // The n-th element of the current document (null when there is none).
    DruckElement* element(size_t n = 0) const {
        DruckDokument* doc = document();
        return doc != nullptr && n < doc->getAnzahlKinder() ? doc->getKinder()[n].get() : nullptr;
    }
    template <class T>
    T* elementAs(size_t n = 0) const {
        return dynamic_cast<T*>(element(n));
    }

    BaseIntrusivePtr<XDParser> parser;
    std::unique_ptr<MemoryTarget> target;
    BaseIntrusivePtr<vemo::print::output::pdf::OutputChannelPDF> channel;
};

inline double mm(const DruckPosition& p) { return p.get(0.0, DruckPosition::MM); }

// One element inside <vorlage ID="v">, rendered with the variables.
struct ElementCase {
    const char* name;
    const char* element;
    PdfRendering::variables_t variables;
    std::function<void(DruckElement*)> check; // null: nothing printed
    std::vector<const char*> errors;          // the error lines, in this order
};

inline void runElementCase(const ElementCase& c) {
    SCOPED_TRACE(c.name);
    PdfFactoryScope factory;
    PdfRendering rendering(std::string("<vorlage ID=\"v\">") + c.element + "</vorlage>");
    vemo::logger::ScopedLogCapture capture(vemo::logger::Level::Error);
    rendering.render("v", c.variables);
    if (c.check) {
        ASSERT_EQ(1u, rendering.document()->getAnzahlKinder());
        c.check(rendering.element());
    } else {
        EXPECT_EQ(0u, rendering.document()->getAnzahlKinder());
    }
    ASSERT_EQ(c.errors.size(), capture.sink().records().size());
    for (size_t i = 0; i < c.errors.size(); ++i) {
        EXPECT_NE(std::string::npos, capture.sink().records()[i].line.find(c.errors[i])) << c.errors[i];
    }
}

} // namespace outputtest
