// Example host: prints one tax case as PDF and as XML dump through the
// installed libvemoprint.
//
//   vemoprint_example [page-description folder] [case file] [output folder]
//
// Without arguments it prints the sample of this folder into the current
// directory; a missing output folder is made, parent folders included. The
// page description is served by the host's data service as "<year>_<code>.xml"
// from the page-description folder.
#include "CaseFileReader.h"
#include "ConsoleBeobachter.h"
#include "OutputFile.h"
#include "OutputFolder.h"

#include <IPrintAPI.h>
#include <PrintInit.h>

#include <vemo/data/VEmOErklSteuerFall.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/print/Artefact.h>
#include <vemo/util/VEmOBuffer.h>

#include <cstdio>
#include <list>
#include <memory>
#include <string>

namespace {

std::string baseName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Shuts the component down on every way out of main.
struct Component {
    Component() : api(init_vemoprint()) {}
    ~Component() {
        api.reset();
        finalize_vemoprint();
    }
    std::unique_ptr<IPrintAPI> api;
};

} // namespace

int main(int argc, char** argv) {
    const std::string sample = VEMO_EXAMPLE_SAMPLE_DIR;
    const std::string pageDescriptions = argc > 1 ? argv[1] : sample + "/seitenbeschreibungen";
    const std::string caseFile = argc > 2 ? argv[2] : sample + "/est2023_musterfall.txt";
    const std::string outputFolder = argc > 3 ? argv[3] : ".";
    if (argc > 4) {
        std::fprintf(stderr, "Aufruf: %s [Seitenbeschreibungsordner] [Falldatei] [Ausgabeordner]\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!example::OutputFolder::create(outputFolder, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    char version[16];
    std::printf("libvemoprint %s\n", getVemoSharedLibProductversion(version));
    Component component;
    if (!component.api) {
        std::fprintf(stderr, "Start von libvemoprint fehlgeschlagen (Protokoll: VEMO_LOG_LEVEL=FATAL)\n");
        return 1;
    }

    vemo::data::setUfaVzDatenServiceDirectory(pageDescriptions);
    vemo::data::VEmOErklSteuerFall steuerfall;
    vemo::util::VemoTypedMap parameters;
    if (!example::CaseFileReader().read(caseFile, steuerfall, parameters, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    vemo::util::VEmOBuffer pdf;
    vemo::util::VEmOBuffer dump;
    std::list<vemo::print::Artefact> artefacts;
    artefacts.push_back(vemo::print::Artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF,
                                              vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER,
                                              IPrintAPI::VEMOPRINT_MODE_LIVE, &pdf));
    artefacts.push_back(vemo::print::Artefact(vemo::print::Artefact::AUSGABEFORMAT_XML,
                                              vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER,
                                              IPrintAPI::VEMOPRINT_MODE_LIVE, &dump));
    for (vemo::print::Artefact& artefact : artefacts) {
        artefact.getParameter() = parameters;
    }

    std::printf("Drucke %s mit den Seitenbeschreibungen aus %s\n", caseFile.c_str(), pageDescriptions.c_str());
    example::ConsoleBeobachter beobachter({"PDF", "XML-Dump"});
    const int result = component.api->createArtefacts(steuerfall, artefacts, &beobachter, nullptr);
    std::printf("Ergebnis: %d\n", result);
    if (result != 0) {
        std::fprintf(stderr, "Druck fehlgeschlagen mit Ergebniscode %d (Protokoll: VEMO_LOG_LEVEL=ERROR)\n", result);
        return 1;
    }

    const std::string stem = outputFolder + "/" + baseName(caseFile);
    if (!example::OutputFile::write(stem + ".pdf", pdf, error) ||
        !example::OutputFile::write(stem + ".dump.xml", dump, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("PDF:      %s.pdf (%lu Bytes)\n", stem.c_str(), pdf.size());
    std::printf("XML-Dump: %s.dump.xml (%lu Bytes)\n", stem.c_str(), dump.size());
    return 0;
}
