/*
 * Builds the PDF outline of one document in three steps that share one list: the bookmarks are
 * entered before drawing, drawing fills in page and y of the entries still waiting, and at the end
 * the list becomes outline entries. The list keeps the document's bookmark order, on which the
 * nesting relies. Its records hold bare pointers to the bookmarks, so the document must live until
 * the last step is done.
 */
#include "druck/haru/HaruGliederung.h"

#include "druck/DruckDokument.h"
#include "druck/haru/HaruLesezeichenTitel.h"
#include "util/LiteralText.h"
#include "util/PrintLog.h"

namespace {

const std::string LESEZEICHEN = "Lesezeichen";

// The outline's destination must lie on the page: top clamped to 0..height.
void setzeZiel(HPDF_Outline eintrag, HPDF_Page seite, float y) {
    const float hoehe = HPDF_Page_GetHeight(seite);
    float oben = hoehe - y;
    // The negated test also catches NaN, which then becomes 0. On a page 842 high, y = -10 gives
    // 852 and is cut to 842; y = 900 gives -58 and becomes 0.
    if (!(oben >= 0 && oben <= hoehe)) {
        VEMOPRINT_LOG_ERROR(256, "Lesezeichen-Ziel %f liegt ausserhalb der Seite - wird auf die Seite begrenzt",
                            static_cast<double>(oben));
        oben = oben > hoehe ? hoehe : 0;
    }
    HPDF_Destination ziel = HPDF_Page_CreateDestination(seite);
    HPDF_Destination_SetXYZ(ziel, 0, oben, 1);
    HPDF_Outline_SetDestination(eintrag, ziel);
}

} // namespace

void HaruGliederung::sammle(const DruckDokument& dokument) {
    for (const ZeigerHandler<DruckLesezeichen>& lesezeichen : dokument.getLesezeichen()) {
        if (!lesezeichen.isNull()) {
            m_eintraege.push_back(Eintrag{lesezeichen.get(), lesezeichen->element, nullptr, 0, nullptr});
        }
    }
}

bool HaruGliederung::erstesZeichnen(const DruckElement* element, HPDF_Page seite, float y) {
    if (element == nullptr) {
        return false;
    }
    // Every bookmark of the element takes its first drawing, not only the first bookmark.
    bool gesetzt = false;
    for (Eintrag& info : m_eintraege) {
        // A null seite marks an entry as not yet placed, so a later drawing of the element, say
        // its continuation on the next page, leaves the first place alone.
        if (info.element == element && info.seite == nullptr) {
            info.seite = seite;
            info.y = y;
            gesetzt = true;
        }
    }
    return gesetzt;
}

bool HaruGliederung::erzeuge(HPDF_Doc hpdf, const DruckDokument& dokument, HPDF_Page ersteSeite,
                             bool mehrereDokumente) {
    if (m_eintraege.empty() && !mehrereDokumente) {
        return false;
    }
    HPDF_Outline dokumentEintrag = HaruLesezeichenTitel_eintrag(
        hpdf, nullptr, HaruLesezeichenTitel_gekuerzt(LiteralText::withoutDropped(dokument.getName()), LESEZEICHEN));
    if (ersteSeite != nullptr) {
        setzeZiel(dokumentEintrag, ersteSeite, 0);
    }
    HPDF_Outline_SetOpened(dokumentEintrag, mehrereDokumente ? HPDF_FALSE : HPDF_TRUE);
    for (size_t i = 0; i < m_eintraege.size(); ++i) {
        Eintrag& info = m_eintraege[i];
        HPDF_Outline eintrag = HaruLesezeichenTitel_eintrag(
            hpdf, info.eltern != nullptr ? info.eltern : dokumentEintrag,
            HaruLesezeichenTitel_gekuerzt(LiteralText::withoutDropped(info.lesezeichen->text), LESEZEICHEN));
        HPDF_Outline_SetOpened(eintrag, HPDF_FALSE);
        // Hands the new entry to its children as their parent. Only later records are searched, so
        // a parent has to precede its children in the list; a record that gets no parent here
        // hangs below the document's entry.
        for (size_t j = i + 1; j < m_eintraege.size(); ++j) {
            if (m_eintraege[j].lesezeichen->parent == info.lesezeichen) {
                m_eintraege[j].eltern = eintrag;
            }
        }
        // A bookmark whose element was not drawn keeps its entry, without a destination, and can
        // still hold children.
        if (info.element != nullptr && info.seite != nullptr) {
            setzeZiel(eintrag, info.seite, info.y);
        }
    }
    return true;
}
