/*
 * Adds income-tax texts to the basic rendering callbacks, mostly by writing format variables that
 * page texts can pick up. A printout's beginning sets its additional text in the local scope, and
 * each field's beginning may add a travel-expense number there. Value formatting replaces both
 * output texts for religion fields and leaves other fields to the base class. A field's end stores
 * its Sachbereich in the global scope, where it stays readable after the field is done. The
 * printout and field beginnings run the base class first, while the field end does not call it.
 */
#include "businesslogic/est/attendant/EStGenericIteratorAttendant.h"

#include "businesslogic/FormatStateVariables.h"
#include "data/DataField.h"
#include "description/xml/XDBase.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>

#include <limits>

namespace {

// Two parallel runs: each 01004xx id has a counterpart with the same last two digits under
// 01010xx. An id that is not listed gets the ordinary formatting of the base class.
const char* const RELIGIONSFELDER[] = {
    "0100402", "0100410", "0100411", "0100412", "0100413", "0100414", "0100415", "0100416", "0100417",
    "0100418", "0100419", "0100420", "0100421", "0101002", "0101010", "0101011", "0101012", "0101013",
    "0101014", "0101015", "0101016", "0101017", "0101018", "0101019", "0101020", "0101021",
};

const char* const FELD_REISEKOSTEN = "0212001";
const char* const VAR_REISEKOSTEN_TEXT = "fk0212001.text";
const char* const VAR_TEXT_1 = "k_mfv.texthinzufuegung.1";
const char* const VAR_TEXT_2 = "k_mfv.texthinzufuegung.2";
// Handed on with the placeholder unresolved; beginPrintout does not put lfdNrVordruck into it.
const char* const WERT_VORDRUCKNUMMER = "${vordrucknr}. ";

bool istReligionsfeld(const std::string& id) {
    for (const char* feld : RELIGIONSFELDER) {
        if (id == feld) {
            return true;
        }
    }
    return false;
}

// Which additional text a printout gets: by the element's name, for years
// after abJahrNach.
enum Wert { TEXT_1_ODER_2, VORDRUCKNUMMER };

// One table row: name is compared exactly with the element's name, abJahrNach is an exclusive
// lower bound for the year, and wert selects what goes into variable. Rows may share a variable,
// as AUS_EM_V and AUS_EF_V do.
struct Mehrfachvordruck {
    const char* name;
    int abJahrNach;
    const char* variable;
    Wert wert;
};

// Lies below KEIN_JAHR too, so rows with this bound apply even when there is no tax case to take a
// year from.
const int JEDES_JAHR = std::numeric_limits<int>::min();
// Year used without a tax case. -1 fails the bounds 2002 and 2005, so the rows limited by year
// stay off.
const int KEIN_JAHR = -1;

// The bound itself is excluded: "Kind" with 2002 sets nothing for 2002 and starts with 2003, "GSE"
// with 2005 starts with 2006. Names must be unique, because the lookup stops at the first match
// and would not reach a second row of that name.
const Mehrfachvordruck MEHRFACHVORDRUCKE[] = {
    {"N", JEDES_JAHR, "mehrfachvordruck.n", TEXT_1_ODER_2},
    {"GSE", 2005, "mehrfachvordruck.gse", TEXT_1_ODER_2},
    {"G", JEDES_JAHR, "mehrfachvordruck.g", TEXT_1_ODER_2},
    {"S", JEDES_JAHR, "mehrfachvordruck.s", TEXT_1_ODER_2},
    {"AUS", JEDES_JAHR, "mehrfachvordruck.aus", TEXT_1_ODER_2},
    {"AV", JEDES_JAHR, "mehrfachvordruck.av", TEXT_1_ODER_2},
    {"R", JEDES_JAHR, "mehrfachvordruck.r", TEXT_1_ODER_2},
    {"Kind", 2002, "mehrfachvordruck.kinder", VORDRUCKNUMMER},
    {"V", JEDES_JAHR, "mehrfachvordruck.v", VORDRUCKNUMMER},
    {"AUS_EM_V", 2002, "mehrfachvordruck.ausemefv", VORDRUCKNUMMER},
    {"AUS_EF_V", 2002, "mehrfachvordruck.ausemefv", VORDRUCKNUMMER},
};

} // namespace

EStGenericIteratorAttendant::EStGenericIteratorAttendant() {}

EStGenericIteratorAttendant::~EStGenericIteratorAttendant() {}

// For a religion field the denomination text fills both outputs, so the base class must not run
// afterwards. A null field goes to the base class as well.
void EStGenericIteratorAttendant::formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field,
                                                  std::string& anzeigeText, std::string& kennzahlText) {
    if (field && istReligionsfeld(field->getId())) {
        anzeigeText = mapReligion(state, field);
        kennzahlText = anzeigeText;
        return;
    }
    BasicIteratorAttendant::formatiereWerte(state, field, anzeigeText, kennzahlText);
}

void EStGenericIteratorAttendant::beginField(FormatState* state, field_instance_t* instance, DataField* field) {
    VEMOPRINT_TRACE_ENTER("EStGenericIteratorAttendant::beginField");
    BasicIteratorAttendant::beginField(state, instance, field);
    reisekostenSubstitution(state);
    VEMOPRINT_TRACE_LEAVE("EStGenericIteratorAttendant::beginField");
}

void EStGenericIteratorAttendant::reisekostenSubstitution(FormatState* state) {
    VEMOPRINT_TRACE_ENTER("EStGenericIteratorAttendant::reisekostenSubstitution");
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getDataSetService(state, service) || !getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, variables)) {
        return;
    }
    BaseIntrusivePtr<DataField> aktuell;
    // The field comes from the service's iterator, not from beginField's parameter, so the
    // iterator has to stand on the field being rendered. For other fields the variable keeps what
    // it held.
    if (service->getCurrentIteratorDataField(aktuell) && aktuell && aktuell->getId() == FELD_REISEKOSTEN) {
        // An Mzi of 2 gives " (2. Reisekostensachverhalt)"; the leading blank separates it from
        // the text before it.
        variables->setStringVariable(VAR_REISEKOSTEN_TEXT, " (" + vemo::util::int2String(aktuell->getMzi()) +
                                                               ". Reisekostensachverhalt)");
    }
    VEMOPRINT_TRACE_LEAVE("EStGenericIteratorAttendant::reisekostenSubstitution");
}

void EStGenericIteratorAttendant::endField(FormatState* state, field_instance_t*, DataField* field) {
    VEMOPRINT_TRACE_ENTER("EStGenericIteratorAttendant::endField");
    // A field without a Sachbereich does not clear the variable, so it holds the value of the last
    // field that had one. Because it is written at the end, the predecessor's value can still be
    // read while a field is being rendered.
    if (field != nullptr && field->hasSachbereich()) {
        const std::string sachbereich = field->getSachbereich();
        BaseIntrusivePtr<FormatStateVariables> global;
        if (getVariables(state, FormatState::VARIABLE_SCOPE_GLOBAL, global)) {
            global->setLiteralStringVariable(CONTEXT_KEY_LETZTER_SB, sachbereich);
            VEMOPRINT_LOG_DEBUG(1024, "Setze >%s< auf >%s<", CONTEXT_KEY_LETZTER_SB.c_str(), sachbereich.c_str());
        }
    }
    VEMOPRINT_TRACE_LEAVE("EStGenericIteratorAttendant::endField");
}

void EStGenericIteratorAttendant::beginPrintout(FormatState* state, group_instance_t* instance,
                                                unsigned int lfdNrVordruck) {
    VEMOPRINT_TRACE_ENTER("EStGenericIteratorAttendant::beginPrintout");
    BasicIteratorAttendant::beginPrintout(state, instance, lfdNrVordruck);
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string("Kann lokalen Variablenspeicher nicht ermittelt - Abbruch der Businesslogik!"));
        return;
    }
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return;
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = service->getSteuerFall();
    const int jahr = steuerfall != nullptr ? steuerfall->getVeranlagungszeitraum().getJahr() : KEIN_JAHR;

    std::string text1;
    std::string text2;
    variables->getStringVariable(VAR_TEXT_1, text1);
    variables->getStringVariable(VAR_TEXT_2, text2);

    std::string name;
    // Each link of the chain may be null. The name then stays empty, matches no row, and no
    // additional text is set.
    if (instance != nullptr && instance->templ != nullptr && instance->templ->getXMLConfigObject() != nullptr) {
        name = instance->templ->getXMLConfigObject()->getName();
    }
    for (const Mehrfachvordruck& zeile : MEHRFACHVORDRUCKE) {
        if (name != zeile.name) {
            continue;
        }
        if (jahr > zeile.abJahrNach) {
            if (zeile.wert == VORDRUCKNUMMER) {
                variables->setStringVariable(zeile.variable, WERT_VORDRUCKNUMMER);
            } else {
                // Only number 1 gets the first text; every other number, 0 included, gets the
                // second.
                variables->setStringVariable(zeile.variable, lfdNrVordruck == 1 ? text1 : text2);
            }
        }
        // The search ends at the matching name even when the year ruled the row out.
        break;
    }
    VEMOPRINT_TRACE_LEAVE("EStGenericIteratorAttendant::beginPrintout");
}
