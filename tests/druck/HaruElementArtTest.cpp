// How log lines name a print element: its kind from the first line of its
// dump, never a text's content, also for a long text and a full container.
#include "druck/DruckFliesstextBox.h"
#include "druck/DruckText.h"
#include "druck/DruckTextFrei.h"
#include "druck/DruckZeile.h"
#include "druck/haru/HaruElementArt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DruckText* text(const std::string& inhalt) {
    return new DruckText(DruckPosInfo(false), inhalt, 9.0f, DruckText::NORMAL, DruckText::SERIFENLOS);
}

TEST(HaruElementArt, NamesTheKindAndNeverTheText) {
    const std::string lang(100000, 'G');
    std::unique_ptr<DruckText> kurz(text("Geheim"));
    std::unique_ptr<DruckText> langer(text(lang));
    DruckTextFrei frei(DruckPosInfo(false), "Geheim", 9.0f, DruckText::SERIFENLOS, false, false, false, 45.0f);
    DruckZeile zeile(DruckPosInfo(false), DruckPosition());
    for (int i = 0; i < 2000; ++i) {
        zeile.add(text("Geheim"), true);
    }
    DruckFliesstextBox box(DruckPosInfo(false), DruckAttribute::AUSRICHTUNG_LINKS, DruckAttribute::RAHMEN_KEIN,
                           DruckLinie::DURCHGEZOGEN, DruckPosition(), DruckPosition());
    box.add(text("Geheim"), true);
    EXPECT_EQ("Typ: TEXT (ID: 3)", HaruElementArt_name(*kurz));
    EXPECT_EQ("Typ: TEXT (ID: 3)", HaruElementArt_name(*langer));
    EXPECT_EQ("Typ: TEXT_FREI (ID: 5)", HaruElementArt_name(frei));
    EXPECT_EQ("DruckZeile BEGIN (2000 Elemente)", HaruElementArt_name(zeile));
    EXPECT_EQ("Typ: FT-Box (ID: 6)", HaruElementArt_name(box));
}

} // namespace
