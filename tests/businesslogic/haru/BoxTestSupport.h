// Helpers of the print-box tests: the PDF channel's classes and the
// business logic in a fresh global factory, page descriptions with element
// names bound to the box tags, and the children of a built box by kind.
#pragma once

#include "output/support/PdfTestSupport.h"

#include "businesslogic/BusinessLogicRegistration.h"
#include "druck/DruckLinie.h"
#include "druck/DruckRechteck.h"
#include "druck/DruckText.h"
#include "druck/DruckZeile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace boxtest {

// The element names of the test page descriptions for the eleven box tags.
inline const std::vector<std::pair<std::string, std::string> >& boxNames() {
    static const std::vector<std::pair<std::string, std::string> > names = {
        {"boxEst", "XMLHaruDruckVerfuegung"},
        {"boxGitter", "XMLHaruDruckVariableAngaben"},
        {"boxGewSt", "XMLHaruDruckVerfuegungGewSt"},
        {"boxGewStErl", "XMLHaruDruckGewStErlaeuterungstexte"},
        {"boxGewStZer", "XMLHaruDruckVerfuegungGewStZer"},
        {"boxGitterZer", "XMLHaruDruckVariableAngabenGewStZer"},
        {"boxGewStZerErl", "XMLHaruDruckGewStZerErlaeuterungstexte"},
        {"boxKSt", "XMLHaruDruckVerfuegungKSt"},
        {"boxErl", "XMLHaruDruckErlaeuterungstexte"},
        {"boxFein", "XMLHaruDruckVerfuegungFein"},
        {"boxUSt", "XMLHaruDruckUStBearbeitungshinweis"},
    };
    return names;
}

inline std::string boxRegistrations() {
    std::string xml;
    for (const auto& n : boxNames()) {
        xml += "<registrierklasse klassenname=\"" + n.second + "\" elementname=\"" + n.first + "\"/>\n";
    }
    return xml;
}

// The PDF classes and the business logic in a fresh global factory.
class BoxFactoryScope {
public:
    BoxFactoryScope() { vemoprint_businesslogic_init(objectFactory); }

private:
    outputtest::PdfFactoryScope m_pdf;
};

// A prepared channel over formats (the "vorlage" elements) that may use the
// box element names.
class BoxRendering : public outputtest::PdfRendering {
public:
    explicit BoxRendering(const std::string& formats) : PdfRendering(boxRegistrations() + formats) {}
    // A rendering of one format "v" holding the element.
    static std::string format(const std::string& element) { return "<vorlage ID=\"v\">" + element + "</vorlage>"; }
};

// The children of a box by kind, each list in child order.
struct Teile {
    std::vector<const DruckLinie*> linien;
    std::vector<const DruckRechteck*> rechtecke;
    std::vector<const DruckText*> texte;
    std::vector<const DruckElement*> alle;
};

inline Teile teile(const DruckElement* box) {
    Teile t;
    const DruckZeile* zeile = dynamic_cast<const DruckZeile*>(box);
    if (zeile == nullptr) {
        ADD_FAILURE() << "no box";
        return t;
    }
    for (const auto& kind : zeile->getKinder()) {
        const DruckElement* e = kind.get();
        t.alle.push_back(e);
        if (const DruckLinie* l = dynamic_cast<const DruckLinie*>(e)) {
            t.linien.push_back(l);
        } else if (const DruckRechteck* r = dynamic_cast<const DruckRechteck*>(e)) {
            t.rechtecke.push_back(r);
        } else if (const DruckText* x = dynamic_cast<const DruckText*>(e)) {
            t.texte.push_back(x);
        } else {
            ADD_FAILURE() << "unknown child";
        }
    }
    return t;
}

inline double x(const DruckElement* e) { return outputtest::mm(e->getPosInfo().x); }
inline double y(const DruckElement* e) { return outputtest::mm(e->getPosInfo().y); }

// The texts of the box in child order.
inline std::vector<std::string> inhalte(const Teile& t) {
    std::vector<std::string> out;
    for (const DruckText* text : t.texte) {
        out.push_back(text->getText());
    }
    return out;
}

// The n-th text child with that content (null when there is none).
inline const DruckText* text(const Teile& t, const std::string& inhalt, size_t n = 0) {
    for (const DruckText* text : t.texte) {
        if (text->getText() == inhalt && n-- == 0) {
            return text;
        }
    }
    return nullptr;
}

// One element rendered alone: the rendering (owner of the box) and the box's children.
struct Gerendert {
    std::unique_ptr<BoxRendering> rendering;
    Teile teile;
    const DruckElement* box() const { return rendering->element(); }
};

inline Gerendert rendere(const std::string& element) {
    Gerendert g;
    g.rendering.reset(new BoxRendering(BoxRendering::format(element)));
    g.rendering->render("v");
    EXPECT_EQ(1u, g.rendering->document()->getAnzahlKinder());
    if (g.rendering->element() != nullptr) {
        g.teile = teile(g.rendering->element());
    }
    return g;
}

// Expects a text child at (x, y) mm of the box.
inline void expectAt(const DruckElement* e, double ex, double ey, const std::string& what) {
    ASSERT_NE(nullptr, e) << what;
    EXPECT_DOUBLE_EQ(ex, x(e)) << what;
    EXPECT_DOUBLE_EQ(ey, y(e)) << what;
}

// The fixed labels among the texts, in child order.
inline std::vector<std::string> labels(const Teile& t, const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (const DruckText* text : t.texte) {
        for (const std::string& w : words) {
            if (text->getText() == w) {
                out.push_back(w);
            }
        }
    }
    return out;
}

} // namespace boxtest
