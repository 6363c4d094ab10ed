#include "description/xml/interpreter/XDVariableInterpreter.h"

#include "description/xml/XDAbstractVariable.h"
#include "description/xml/XDBase.h"
#include "description/xml/XDContentVariable.h"
#include "description/xml/XDIndex.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDTextvariable.h"
#include "description/xml/XDVariable.h"
#include "util/PrintLog.h"
#include "util/StringFormat.h"

#include <list>
#include <string>

namespace {

const unsigned long MESSAGE_BOUND = 4096;

const unsigned int TAG_ID_VARIABLE = 23;
const unsigned int TAG_ID_TEXTVARIABLE = 24;
const unsigned int TAG_ID_UEBERSCHRIFT = 37;
const unsigned int TAG_ID_TEXT = 38;

enum outcome_t { OUTCOME_OK = 1, OUTCOME_VALUE_MISSING = 2, OUTCOME_CLASS_MISMATCH = 3, OUTCOME_UNKNOWN_TYPE = 4 };

} // namespace

XDVariableInterpreter::XDVariableInterpreter() {}

XDVariableInterpreter::~XDVariableInterpreter() {}

SimplyTypedMap* XDVariableInterpreter::getVariables(XDBase* element, bool withAttributes, bool quiet) {
    BaseIntrusivePtr<StringFormatMap> noLookup;
    return extractVariables(element, noLookup, withAttributes, quiet);
}

SimplyTypedMap* XDVariableInterpreter::getVariablesWithSubstitutation(XDBase* element,
                                                                      BaseIntrusivePtr<StringFormatMap>& lookup,
                                                                      bool withAttributes) {
    VEMOPRINT_TRACE_ENTER("XDVariableInterpreter::getVariablesWithSubstitutation");
    SimplyTypedMap* result = extractVariables(element, lookup, withAttributes, false);
    VEMOPRINT_TRACE_LEAVE("XDVariableInterpreter::getVariablesWithSubstitutation");
    return result;
}

void XDVariableInterpreter::getIndexedVariables(XDBase* element, indexed_variables_t& out, bool withAttributes) {
    VEMOPRINT_TRACE_ENTER("XDVariableInterpreter::getIndexedVariables");
    BaseIntrusivePtr<StringFormatMap> noLookup;
    getIndexedVariablesWithSubstitution(element, out, noLookup, withAttributes);
    VEMOPRINT_TRACE_LEAVE("XDVariableInterpreter::getIndexedVariables");
}

void XDVariableInterpreter::getIndexedVariablesWithSubstitution(XDBase* element, indexed_variables_t& out,
                                                                BaseIntrusivePtr<StringFormatMap>& lookup,
                                                                bool withAttributes) {
    if (element == nullptr) {
        return;
    }
    std::list<XDIndex*> indexes = element->getChildrenByTagname<XDIndex>(XD_TAG_NAME_index);
    for (XDIndex* index : indexes) {
        if (!index->isWertSet()) {
            VEMOPRINT_LOGTEXT_ERROR(
                std::string("Angabe eines <index>-Elements ohne \"wert\"-Attribut. Wird ignoriert."));
            continue;
        }
        BaseIntrusivePtr<SimplyTypedMap> variables(extractVariables(index, lookup, withAttributes, false));
        out[index->getWert()] = variables;
    }
}

SimplyTypedMap* XDVariableInterpreter::extractVariables(XDBase* element, BaseIntrusivePtr<StringFormatMap>& lookup,
                                                        bool withAttributes, bool quiet) {
    VEMOPRINT_TRACE_ENTER("XDVariableInterpreter::getVariablesWithSubstitutations");
    BaseIntrusivePtr<SimplyTypedMap> variables(new SimplyTypedMap());
    if (element != nullptr) {
        XMLConfigObject::xmlconfig_object_list_t& children = element->getChildren();
        for (XMLConfigObject::xmlconfig_object_list_t::iterator it = children.begin(); it != children.end(); ++it) {
            XMLConfigObject* child = it->get();
            if (dynamic_cast<XDContentVariable*>(child) != nullptr) {
                continue;
            }
            XDAbstractVariable* variable = dynamic_cast<XDAbstractVariable*>(child);
            if (variable == nullptr) {
                if (!quiet) {
                    VEMOPRINT_LOGTEXT_ERROR(
                        std::string("Nicht-Variablenelement innerhalb eines Variablenblocks - wird ignoriert"));
                }
                continue;
            }
            if (!variable->isVarnameSet()) {
                VEMOPRINT_LOGTEXT_ERROR(
                    std::string("Unvollstaendige Variablenangabe in Seitenbeschreibung. Variablenname nicht gesetzt!"));
                continue;
            }
            VEMOPRINT_LOG_DEBUG(MESSAGE_BOUND, "Hinzufuegung einer Variablen mit Namen=\"%s\"",
                                variable->getVarname().c_str());
            handleVariables(variable, lookup, variables);
        }
        XDAbstractVariable* self = dynamic_cast<XDAbstractVariable*>(element);
        if (self != nullptr) {
            handleVariables(self, lookup, variables);
        }
        if (withAttributes) {
            const XMLConfigObject::parameter_map_t& attributes = element->getParameters();
            for (XMLConfigObject::parameter_map_t::const_iterator a = attributes.begin(); a != attributes.end(); ++a) {
                VEMOPRINT_LOG_DEBUG(MESSAGE_BOUND, "Hinzufuegen des Attributparameters %s=%s", a->first.c_str(),
                                    a->second.c_str());
                variables->setStringVariable(a->first, a->second);
            }
        }
    }
    VEMOPRINT_TRACE_LEAVE("XDVariableInterpreter::getVariablesWithSubstitutations");
    return variables.release();
}

void XDVariableInterpreter::handleVariables(XDAbstractVariable* variable, BaseIntrusivePtr<StringFormatMap>& lookup,
                                            BaseIntrusivePtr<SimplyTypedMap>& target) {
    if (variable == nullptr || target.isNull()) {
        return;
    }
    outcome_t outcome = OUTCOME_OK;
    const unsigned int tagId = variable->getTagId();
    const std::string name = variable->getVarname();
    std::string value;
    switch (tagId) {
    case TAG_ID_VARIABLE: {
        XDVariable* v = dynamic_cast<XDVariable*>(variable);
        if (v == nullptr) {
            outcome = OUTCOME_CLASS_MISMATCH;
        } else if (!v->isVarstringwertSet() &&
                   v->getParameters().find(XD_TAG_ATTRIBUTE_varstringwert) == v->getParameters().end()) {
            outcome = OUTCOME_VALUE_MISSING;
        } else {
            // An empty "varstringwert" is a value too (its binding counts it as not set).
            value = v->isVarstringwertSet() ? v->getVarstringwert() : std::string();
        }
        break;
    }
    case TAG_ID_TEXTVARIABLE: {
        XDTextvariable* v = dynamic_cast<XDTextvariable*>(variable);
        if (v == nullptr) {
            outcome = OUTCOME_CLASS_MISMATCH;
        } else if (!v->isTextVarSetUp()) {
            outcome = OUTCOME_VALUE_MISSING;
        } else {
            value = v->getTextVar();
        }
        break;
    }
    case TAG_ID_UEBERSCHRIFT:
    case TAG_ID_TEXT: {
        XDContentVariable* v = dynamic_cast<XDContentVariable*>(variable);
        if (v == nullptr) {
            outcome = OUTCOME_CLASS_MISMATCH;
        } else if (!v->isTextVarSetUp()) {
            outcome = OUTCOME_VALUE_MISSING;
        } else {
            value = v->getTextVar();
        }
        break;
    }
    default:
        outcome = OUTCOME_UNKNOWN_TYPE;
        break;
    }

    switch (outcome) {
    case OUTCOME_OK:
        if (lookup.isNull()) {
            target->setStringVariable(name, value);
        } else {
            StringFormat format;
            std::string substituted;
            bool wholeLiteral = false;
            if (format.substitute(value, substituted, lookup, name, wholeLiteral)) {
                if (wholeLiteral) {
                    target->setLiteralStringVariable(name, substituted); // a case value alone stays literal
                } else {
                    target->setStringVariable(name, substituted);
                }
            } else {
                if (tagId == TAG_ID_VARIABLE) {
                    VEMOPRINT_LOG_WARN(MESSAGE_BOUND, "Fehler beim Aufloesen von Variablen in \"%s\"", value.c_str());
                } else {
                    VEMOPRINT_LOG_ERROR(MESSAGE_BOUND, "Fehler beim Aufloesen von Variablen in \"%s\"", value.c_str());
                }
                target->setStringVariable(name, value);
            }
        }
        break;
    case OUTCOME_VALUE_MISSING:
        VEMOPRINT_LOG_ERROR(MESSAGE_BOUND,
                            "Unvollstaendige Variablenangabe in Seitenbeschreibung. Wert fehlt fuer Varname=\"%s\"",
                            name.c_str());
        break;
    case OUTCOME_CLASS_MISMATCH:
        VEMOPRINT_LOG_ERROR(MESSAGE_BOUND,
                            "Interner Fehler: Variablentyp und -instanz stimmen NICHT ueberein fuer Variable mit "
                            "Namen=\"%s\"",
                            name.c_str());
        break;
    case OUTCOME_UNKNOWN_TYPE:
        VEMOPRINT_LOG_ERROR(MESSAGE_BOUND, "Interner Fehler: Unbekannter Variablentyp fuer Variable mit Namen=\"%s\"",
                            name.c_str());
        break;
    }
}
