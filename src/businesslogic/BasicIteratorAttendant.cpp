/*
 * Turns the events of the template walk into variables: each begin hook fetches the local variable
 * store first and leaves without writing when there is none. beginBlock and beginMultiBlock raise
 * an integer marker in their store; the next beginField sees it, turns it into a spacing value and
 * clears it in the parent store, so a block hook has to run before the fields inside it. Field
 * texts come from formatiereWerte, which picks a formatter by the field's format and hands it the
 * period text from getVZ. The class declares no data members, so what one hook passes to another
 * lives in the FormatState.
 */
#include "businesslogic/BasicIteratorAttendant.h"

#include "businesslogic/FormatStateVariables.h"
#include "businesslogic/formatter/FieldContext.h"
#include "businesslogic/formatter/FormatterFactory.h"
#include "data/DataField.h"
#include "description/xml/XDBase.h"
#include "formatting/FormatContext.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "output/OutputContextKeys.h"

#include <vemo/data/VEmOSteuerFallBase.h>
#include <vemo/util/StringUtils.h>

using vemo::print::businesslogic::formatter::FieldContext;
using vemo::print::businesslogic::formatter::Formatter;
using vemo::print::businesslogic::formatter::FormatterFactory;
using vemo::util::int2String;

const std::string BasicIteratorAttendant::ANREICHERUNG_MZIBEREICH_AKTUELLERMZI = "mzibereich.aktuellerMZI";
const std::string BasicIteratorAttendant::ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB = "untersachbereich.aktuellerUSB";

namespace {

// Marker shared by markiereAnfangAbsatz, which sets it to 1, and beginField, which reacts to
// exactly 1 and resets it to 0.
const char* const VAR_ABSTAND_VOR_ERSTEM_FELD = "setzeAbstandVorErstemFeld";
const char* const VAR_ZEILENABSTAND_ERSTES_FELD = "layout.pdf.zeilenabstand.erstesFeldImBlock";
const char* const VAR_HARU_PLATZ_DAVOR = "haru.platzDavor";
// Used when the page description defines no spacing variable. It is text because the spacing is
// stored as a string variable.
const char* const DEFAULT_ZEILENABSTAND_ERSTES_FELD = "5";
const char* const WERT_SBKEY = "99";
const char* const MSG_KEIN_LOKALER_SCOPE = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";

// Field values and keys come from the tax case: stored literal.
void setAndLog(vemo::logger::Logger* debugLogger, FormatStateVariables& variables, const std::string& name,
               const std::string& value) {
    // The literal setter is kept for values taken from the field; constants and counters in this
    // file go through setStringVariable instead.
    variables.setLiteralStringVariable(name, value);
    VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "\t%s\t:\t%s", name.c_str(), value.c_str());
}

} // namespace

BasicIteratorAttendant::BasicIteratorAttendant() {}

BasicIteratorAttendant::~BasicIteratorAttendant() {}

// A missing scope is logged as fatal, while a null field returns silently and leaves the store
// untouched. The value texts come from the virtual formatiereWerte, so a subclass that overrides
// it also changes what is stored here.
void BasicIteratorAttendant::beginField(FormatState* state, field_instance_t*, DataField* field) {
    vemo::logger::Logger* debugLogger = VEMOPRINT_DEBUG_LOGGER();
    VEMOPRINT_TRACE_ENTER_WITH(debugLogger, "BasicIteratorAttendant::beginField");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_KEIN_LOKALER_SCOPE));
        return;
    }
    if (field == nullptr) {
        return;
    }
    BaseIntrusivePtr<DataField> feld(field);
    // The context is looked up just for this log line, so the lookup is skipped when debug logging
    // is off. A missing context is logged as id 0.
    if (debugLogger != nullptr) {
        BaseIntrusivePtr<FormatContext> context = state->getFormatContextOfScope(FormatState::VARIABLE_SCOPE_LOCAL);
        VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024,
                                 "Befuellung des Contexts mit Context-ID=%u mit Werten aus Feld mit Kennung=%s",
                                 context ? static_cast<unsigned int>(context->id) : 0u, feld->getId().c_str());
    }

    // Starts at 0 so that an absent marker counts as "not the first field". Example: after
    // beginBlock the marker is 1, the first field gets the spacing and resets it to 0, and the
    // second field reads 0 and skips this branch.
    int ersterFeld = 0;
    if (variables->getIntVariable(VAR_ABSTAND_VOR_ERSTEM_FELD, ersterFeld) && ersterFeld == 1) {
        // Preloaded with the default "5", which the warning branch below relies on: it logs but
        // assigns nothing.
        std::string abstand = DEFAULT_ZEILENABSTAND_ERSTES_FELD;
        if (!variables->getStringVariable(VAR_ZEILENABSTAND_ERSTES_FELD, abstand)) {
            VEMOPRINT_LOG_WARN(1024,
                               "Abstandswert nicht als Variable '%s' in der Seitenbeschreibung definiert - ignoriere "
                               "und benutze Default: %s",
                               VAR_ZEILENABSTAND_ERSTES_FELD, DEFAULT_ZEILENABSTAND_ERSTES_FELD);
        }
        variables->setStringVariable(VAR_HARU_PLATZ_DAVOR, abstand);
        BaseIntrusivePtr<FormatStateVariables> block;
        // The marker was set in the block's store, which is the parent of this field's scope.
        // Clearing it in the field's own store would leave the block's value at 1, and the next
        // field would be spaced as a first field too.
        if (state->getVariablesOfParentScope(FormatState::VARIABLE_SCOPE_LOCAL, block) && block) {
            block->getVariableMap()->setIntVariable(VAR_ABSTAND_VOR_ERSTEM_FELD, 0);
        }
    }

    // Set before the check below, so the key is present even for a field without a Sachbereich.
    variables->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, WERT_SBKEY);
    if (feld->hasSachbereich()) {
        setAndLog(debugLogger, *variables, PRINT_OUTPUT_VAR_FIELD_SB, feld->getSachbereich());
    } else {
        VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "Kein Sachbereich fuer Feld mit ID=%s gesetzt",
                                 feld->getId().c_str());
    }

    std::string anzeigeText;
    std::string kennzahlText;
    // One call yields both texts. The display text is stored in any case, the Kennzahl text just
    // when the field has a Kennzahl.
    formatiereWerte(state, feld, anzeigeText, kennzahlText);
    setAndLog(debugLogger, *variables, PRINT_OUTPUT_VAR_FIELD_VALUE, anzeigeText);

    if (feld->hasKennzahl()) {
        setAndLog(debugLogger, *variables, PRINT_OUTPUT_VAR_FIELD_KZ, feld->getKennzahl());
        setAndLog(debugLogger, *variables, PRINT_OUTPUT_VAR_FIELD_KZVALUE, kennzahlText);
    } else {
        VEMOPRINT_LOG_DEBUG_WITH(debugLogger, 1024, "Keine Kennzahl fuer Feld mit ID=%s gesetzt",
                                 feld->getId().c_str());
    }
    VEMOPRINT_TRACE_LEAVE_WITH(debugLogger, "BasicIteratorAttendant::beginField");
}

void BasicIteratorAttendant::beginBlock(FormatState* state, group_instance_t*) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::beginBlock");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (state == nullptr || !state->getVariables(variables, FormatState::VARIABLE_SCOPE_LOCAL)) {
        VEMOPRINT_LOGTEXT_FATAL(std::string(MSG_KEIN_LOKALER_SCOPE));
        return;
    }
    markiereAnfangAbsatz(variables);
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::beginBlock");
}

// Besides the index this raises the same marker as beginBlock, so the first field of each
// repetition gets the extra spacing again. beginSubArea does not raise it.
void BasicIteratorAttendant::beginMultiBlock(FormatState* state, group_instance_t*, int mzi) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::beginMultiBlock");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, variables)) {
        return;
    }
    variables->setStringVariable(ANREICHERUNG_MZIBEREICH_AKTUELLERMZI, int2String(mzi));
    markiereAnfangAbsatz(variables);
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::beginMultiBlock");
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, group_instance_t*, unsigned int subArea) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::beginSubArea");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, variables)) {
        return;
    }
    variables->setStringVariable(ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB, int2String(static_cast<int>(subArea)));
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::beginSubArea");
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, group_instance_t* instance, unsigned int lfdNrVordruck) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::beginPrintout");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!getVariables(state, FormatState::VARIABLE_SCOPE_LOCAL, variables)) {
        return;
    }
    variables->setStringVariable("vordrucknr", int2String(static_cast<int>(lfdNrVordruck)));
    // Stays empty when the instance, its template or the XML element is missing. The variable is
    // still written then, so the name is defined for the printout in every case that reaches this
    // point.
    std::string name;
    if (instance != nullptr && instance->templ != nullptr) {
        XDBase* element = instance->templ->getXMLConfigObject();
        if (element != nullptr) {
            name = element->getName();
        }
    }
    variables->setStringVariable("vordruck.name", name);
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::beginPrintout");
}

// A missing service has already been logged by getDataSetService; a missing tax case gives the
// empty text without a log line. Callers can't tell the two apart.
std::string BasicIteratorAttendant::getVZ(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceVEmODataImpl> service;
    if (!getDataSetService(state, service)) {
        return std::string();
    }
    const vemo::data::VEmOSteuerFallBase* steuerfall = service->getSteuerFall();
    if (steuerfall == nullptr) {
        return std::string();
    }
    return steuerfall->getVeranlagungszeitraum().getText();
}

// Writes directly into the variable map of the given store, as beginField does for the reset. A
// null store is ignored.
void BasicIteratorAttendant::markiereAnfangAbsatz(BaseIntrusivePtr<FormatStateVariables> variables) const {
    if (variables) {
        variables->getVariableMap()->setIntVariable(VAR_ABSTAND_VOR_ERSTEM_FELD, 1);
    }
}

// With a null field both output texts keep the values the caller passed in. Without a tax case
// formatting still goes ahead, with an empty period text in the context.
void BasicIteratorAttendant::formatiereWerte(FormatState* state, BaseIntrusivePtr<DataField> field,
                                             std::string& anzeigeText, std::string& kennzahlText) {
    VEMOPRINT_TRACE_ENTER("BasicIteratorAttendant::formatiereWerte");
    if (!field) {
        return;
    }
    // Starting value for fields without a format: they are logged as an error but still printed
    // through the string formatter.
    vemo::vemobasis::FeldFormat::FeldFormatID_t id = vemo::vemobasis::FeldFormat::ID_STRING;
    vemo::vemobasis::FeldFormatPtr format = field->getFeldFormat();
    if (format) {
        id = format->getIDTyp();
    } else {
        VEMOPRINT_LOG_ERROR(1024, "Kein Format eingetragen f\374r Feld [%s]. Verwende String-Formatierer.",
                            field->getId().c_str());
    }
    VEMOPRINT_LOG_DEBUG(256, "FeldFormat Typ ID: %d", id);
    Formatter* formatter = FormatterFactory::getInstance(id);
    FieldContext context(field.get(), getVZ(state));
    // The return value is the display text; the formatter receives the address of kennzahlText to
    // deliver the second text.
    anzeigeText = formatter->format(&context, &kennzahlText);
    VEMOPRINT_TRACE_LEAVE("BasicIteratorAttendant::formatiereWerte");
}
