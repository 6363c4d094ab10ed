// The input of an artefact that substitution may multiply.
#include "PrintRequestInput.h"

#include <vemo/data/Finanzamt.h>
#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/data/VEmOUfaVzDatenService.h>
#include <vemo/print/Artefact.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintRequestInput, CountsFieldValuesStringParametersAndTheOfficeName) {
    vemo::data::VEmOSteuerFallBase fall;
    fall.setUnterfallart(vemo::data::Unterfallart(3, "ESt"));
    fall.setVeranlagungszeitraum(vemo::data::Veranlagungszeitraum(2023));
    vemo::print::Artefact artefact(vemo::print::Artefact::AUSGABEFORMAT_PDF,
                                   vemo::print::Artefact::KLIENT_SOFTWAREHERSTELLER, 2, nullptr);
    // The case already has its kind and year, yet counts nothing: "ESt" is not part of the input
    // measured.
    EXPECT_EQ(0u, PrintRequestInput::bytesOf(fall, artefact));

    fall.setFeldWert(vemo::data::FeldSchluessel("0100101"), "Erika");            // 5
    fall.setFeldWert(vemo::data::FeldSchluessel("0600101", 1, 2), "Tafel e. V."); // 11
    fall.getParameter().insert("kopf", "Steuernummer");                          // 12
    fall.getParameter().insert<int>("zahl", 123456);                             // not text
    artefact.getParameter().insert("fusstext", "Erstellt");                      // 8
    artefact.getParameter().insert<unsigned>("seiten", 7u);                      // not text
    // 5 + 11 + 12 + 8. Only the text values count; the parameter names, the field keys and the two
    // numbers add nothing.
    EXPECT_EQ(36u, PrintRequestInput::bytesOf(fall, artefact));

    fall.setFinanzamtNummer(4711);
    // The number alone adds no bytes, because there is no name to look up yet. This check must
    // come before the registration below.
    EXPECT_EQ(36u, PrintRequestInput::bytesOf(fall, artefact)); // an office the host does not know
    vemo::data::registerFinanzamt(vemo::data::Finanzamt(4711, "Finanzamt", "Nord")); // 9 + 1 + 4
    // 36 + 14: the same unchanged case now counts more, so the name is looked up at each call.
    EXPECT_EQ(50u, PrintRequestInput::bytesOf(fall, artefact));
}

} // namespace
