#include "druck/DruckText.h"
#include "druck/haru/atome/HaruZeilenUmbruch.h"
#include "util/LiteralText.h"

#include "druck/support/HaruUmgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vemo::test;

namespace {

typedef HaruZeilenUmbruch::Zeile Zeile;

std::vector<Zeile> brich(const HaruZeilenUmbruch& umbruch, const std::string& roh, float verfuegbar) {
    std::string vorbereitet;
    HaruZeilenUmbruch::Trennstellen trennstellen;
    HaruZeilenUmbruch::bereite(roh, vorbereitet, trennstellen);
    const std::string text = vorbereitet.empty() ? LiteralText::withoutSoftHyphens(roh) : vorbereitet;
    std::vector<Zeile> zeilen;
    umbruch.brich(text, trennstellen, verfuegbar, 0, zeilen);
    return zeilen;
}

float strecke(const HaruZeilenUmbruch& umbruch, const std::string& roh) {
    std::string vorbereitet;
    HaruZeilenUmbruch::Trennstellen trennstellen;
    HaruZeilenUmbruch::bereite(roh, vorbereitet, trennstellen);
    return umbruch.breitesteStrecke(vorbereitet.empty() ? LiteralText::withoutSoftHyphens(roh) : vorbereitet,
                                    trennstellen);
}

// Whether every line but the last ends at a place the breaker may end it: after one of enden, or, with
// enden empty, between words (the lines joined by blanks give the text again).
bool nichtsGeschnitten(const std::vector<Zeile>& zeilen, const std::string& text, const std::string& enden) {
    if (enden.empty()) {
        std::string wieder;
        for (const Zeile& zeile : zeilen) {
            wieder += (wieder.empty() ? "" : " ") + zeile.text;
        }
        return wieder == text;
    }
    for (size_t i = 0; i + 1 < zeilen.size(); ++i) {
        if (zeilen[i].text.empty() || enden.find(zeilen[i].text.back()) == std::string::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

// The widest stretch is the least width at which the breaker cuts nothing: at it no line is cut, a
// little below it one is.
TEST(HaruZeilenUmbruch, WidestStretchIsTheLeastWidthThatCutsNothing) {
    HaruUmgebung umgebung;
    const HaruZeilenUmbruch umbruch(umgebung.fonts->getFont(DruckText::SERIFENLOS, false, false), 9.0f);
    const struct {
        const char* name;
        std::string text;
        std::string enden;
    } rows[] = {
        {"url",
         "https://www.b\374rgerstiftung-hamburg.de/spenden/projekte?jahr=2023&kategorie=jugendhilfe-und-"
         "weiterbildung/seite-105/seite-115",
         "/-?&"},
        {"softhyphens", "Donau\255dampf\255schiff\255fahrts\255gesell\255schaft", "-"},
        {"names", "Gon\347alves H\351l\350ne N\372\361ez \264i\270ek Gon\347alves", ""},
        {"currency", "Summe 1234 EUR und 99 Euro nach Absatz 3", ""},
    };
    for (const auto& row : rows) {
        const float breitest = strecke(umbruch, row.text);
        ASSERT_GT(breitest, 0.0f) << row.name;
        std::string vorbereitet = HaruZeilenUmbruch::prepareLineBreaks(LiteralText::withoutSoftHyphens(row.text));
        for (char& c : vorbereitet) {
            c = c == '\240' ? ' ' : c; // the no-break spaces come back as blanks where the lines are joined
        }
        const std::vector<Zeile> passend = brich(umbruch, row.text, breitest + 0.01f);
        EXPECT_GT(passend.size(), 1u) << row.name;
        std::vector<Zeile> alsText = passend;
        for (Zeile& zeile : alsText) {
            for (char& c : zeile.text) {
                c = c == '\240' ? ' ' : c;
            }
        }
        EXPECT_TRUE(nichtsGeschnitten(alsText, vorbereitet, row.enden)) << row.name;
        EXPECT_FALSE(nichtsGeschnitten(brich(umbruch, row.text, breitest - 0.5f), vorbereitet, row.enden))
            << row.name;
    }
    // A run without a place to end a line is one stretch.
    const std::string lauf(200, 'x');
    EXPECT_NEAR(umbruch.breite(lauf.data(), lauf.size()), strecke(umbruch, lauf), 1e-3);
    EXPECT_EQ(0.0f, strecke(umbruch, ""));
}

TEST(HaruZeilenUmbruch, SoftHyphensAreTakenOutAndTheirPlacesKept) {
    std::string vorbereitet;
    HaruZeilenUmbruch::Trennstellen trennstellen;
    HaruZeilenUmbruch::bereite("Ab\255\255satz und Schiff\255bau\255", vorbereitet, trennstellen);
    // No expression can match: the text is the output text without them.
    EXPECT_TRUE(vorbereitet.empty());
    EXPECT_EQ(HaruZeilenUmbruch::Trennstellen({2, 17, 20}), trennstellen);
    HaruZeilenUmbruch::bereite("1234 EUR Schiff\255bau", vorbereitet, trennstellen);
    EXPECT_EQ("1234\240EUR Schiffbau", vorbereitet);
    EXPECT_EQ(HaruZeilenUmbruch::Trennstellen({15}), trennstellen);
    EXPECT_EQ(HaruZeilenUmbruch::KEIN_ENDE, HaruZeilenUmbruch::endetHier("abcd", {}, 0, 2));
    EXPECT_EQ(HaruZeilenUmbruch::ENDE_MIT_STRICH, HaruZeilenUmbruch::endetHier("abcd", {2}, 0, 2));
    EXPECT_EQ(HaruZeilenUmbruch::ENDE, HaruZeilenUmbruch::endetHier("ab-cd", {3}, 0, 3)); // its own hyphen
    // Where only the soft hyphen could end it, after a blank it does not ("\247 " would end as "\247-").
    EXPECT_EQ(HaruZeilenUmbruch::KEIN_ENDE, HaruZeilenUmbruch::endetHier("\247 ab", {2}, 0, 2));
    EXPECT_EQ(HaruZeilenUmbruch::KEIN_ENDE, HaruZeilenUmbruch::endetHier("abcd", {1}, 0, 1)); // one byte
}
