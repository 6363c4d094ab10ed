#include "formatting/finder/FormatFinder.h"

#include "description/xml/XDAlternative.h"
#include "description/xml/XDAlternativen.h"
#include "description/xml/XDBedingteVorlage.h"
#include "description/xml/XDBedingung.h"
#include "description/xml/XDConfig.h"
#include "description/xml/XDFormatVorlagen.h"
#include "description/xml/XDFormatable.h"
#include "description/xml/XDTagNames.h"
#include "description/xml/XDVorlage.h"
#include "formatting/finder/FormatConditionalAssignmentEvaluation.h"
#include "formatting/finder/FormatConditionalAssignmentPredicate.h"
#include "formatting/finder/FormatStaticAssignmentEvaluation.h"
#include "util/IllegalArgumentException.h"
#include "util/IllegalStateException.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"
#include "util/SimplyTypedMap.h"

#include <vemo/util/StringUtils.h>

#include <list>

using vemo::print::formatting::finder::FormatConditionalAssignmentPredicate;

namespace {
const unsigned int TAG_ID_VORLAGE = 7;
const unsigned int TAG_ID_BEDINGTEVORLAGE = 17;
} // namespace

const std::string FormatFinder::XML_ATTRIBUTE_APPEND_FORMAT = "anzuhaengendeFormatVorlage";
const std::string FormatFinder::XML_ATTRIBUTE_APPEND_EMPTY_FORMATS = "anhangBeiLeererVorlage";

FormatFinder::FormatFinder() : appendedFormatIds(&ownAppendedFormatIds), appendEmptyFormats(false) {}

FormatFinder::~FormatFinder() {}

void FormatFinder::init(XDConfig* root) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::init");
    formatEvaluations.clear();
    appendFormatId.clear();
    appendEmptyFormats = false;
    appendedFormatIds = (root != nullptr) ? &root->getAppendedFormatIds() : &ownAppendedFormatIds;

    std::list<XDFormatVorlagen*> sections;
    if (root != nullptr) {
        sections = root->getChildrenByTagname<XDFormatVorlagen>(XD_TAG_NAME_formatvorlagen);
    }
    if (sections.empty()) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Konfigurationen der Vorlagen fehlen in der Seitenbeschreibung - werden ignoriert"));
        return;
    }
    prepareInternalStructures(sections.front());
    evaluateParameters();
    VEMOPRINT_TRACE_LEAVE("FormatFinder::init");
}

void FormatFinder::prepareInternalStructures(XDFormatVorlagen* formatVorlagen) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::prepareInternalStructures");
    std::list<std::string> tagNames;
    tagNames.push_back(XD_TAG_NAME_vorlage);
    tagNames.push_back(XD_TAG_NAME_bedingtevorlage);
    std::list<XDVorlage*> formats = formatVorlagen->getChildrenByTagnames<XDVorlage>(tagNames);
    if (formats.empty()) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Unable to find any formatting information. Please check section \"<formatvorlagen...>\""));
    }
    for (std::list<XDVorlage*>::iterator it = formats.begin(); it != formats.end(); ++it) {
        // The later template of an id wins; one without evaluation still hides an earlier one.
        formatEvaluations[(*it)->getId()] = createFormatAssignmentEvalFor(*it);
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::prepareInternalStructures");
}

void FormatFinder::evaluateParameters() {
    VEMOPRINT_TRACE_ENTER("FormatFinder::configure");
    BaseIntrusivePtr<SimplyTypedMap> parameters;
    getParameters(parameters);
    if (parameters) {
        parameters->getStringVariable(XML_ATTRIBUTE_APPEND_FORMAT, appendFormatId);
        std::string appendEmpty;
        if (parameters->getStringVariable(XML_ATTRIBUTE_APPEND_EMPTY_FORMATS, appendEmpty)) {
            appendEmptyFormats = vemo::util::string2Bool(appendEmpty);
        }
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::configure");
}

BaseIntrusivePtr<FormatAssignmentEvaluation> FormatFinder::createFormatAssignmentEvalFor(XDVorlage* format) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::createFormatAssignmentEvalFor");
    BaseIntrusivePtr<FormatAssignmentEvaluation> result;
    const unsigned int tagId = format->getTagId();
    if (tagId == TAG_ID_VORLAGE) {
        result = new FormatStaticAssignmentEvaluation(format);
    } else if (tagId == TAG_ID_BEDINGTEVORLAGE) {
        XDBedingteVorlage* conditional = dynamic_cast<XDBedingteVorlage*>(format);
        if (conditional == nullptr) {
            throw IllegalStateException(
                vemo::util::getFormattedString(256, "Expected an instance of XDBedingteVorlage * for tagwith id=%u",
                                               TAG_ID_BEDINGTEVORLAGE),
                __FILE__, __LINE__);
        }
        std::list<XDAlternativen*> alternatives =
            conditional->getChildrenByTagname<XDAlternativen>(XD_TAG_NAME_alternativen);
        if (alternatives.empty()) {
            VEMOPRINT_LOG_ERROR(1024, "Got empty alternative block for bedingtevorlage with id=%s",
                                conditional->getId().c_str());
        } else {
            result = createFormatAssignmentEvalFor(alternatives.front());
        }
    } else {
        VEMOPRINT_LOG_DEBUG(1024, "Unsupported element with tagname=\"%s\" in <vorlagen>",
                            format->getTagname().c_str());
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::createFormatAssignmentEvalFor");
    return result;
}

BaseIntrusivePtr<FormatAssignmentEvaluation> FormatFinder::createFormatAssignmentEvalFor(XDAlternativen* alternatives) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::createFormatAssignmentEvalFor");
    BaseIntrusivePtr<FormatConditionalAssignmentEvaluation> evaluation(new FormatConditionalAssignmentEvaluation());
    std::list<XDAlternative*> entries = alternatives->getChildrenByTagname<XDAlternative>(XD_TAG_NAME_alternative);
    for (std::list<XDAlternative*>::iterator it = entries.begin(); it != entries.end(); ++it) {
        std::list<XDBedingung*> conditions = (*it)->getChildrenByTagname<XDBedingung>(XD_TAG_NAME_bedingung);
        std::list<XDVorlage*> formats = (*it)->getChildrenByTagname<XDVorlage>(XD_TAG_NAME_vorlage);
        if (conditions.empty() || formats.empty()) {
            VEMOPRINT_LOGTEXT_ERROR(std::string(
                "incomplete conditional format specification: condition and/or format specification is missing. "
                "Please check pager description section beginning with <alternative>"));
            continue;
        }
        XDBedingung* condition = conditions.front();
        const std::string className = condition->getAuswerten();

        BaseIntrusivePtr<BaseObject> created;
        try {
            if (objectFactory != nullptr) {
                created = objectFactory->allocateObjectForClassname(className);
            }
        } catch (IllegalArgumentException& e) {
            VEMOPRINT_LOG_ERROR(8192, "unable to create predicate class for <bedingung auswertung=\"%s\", Ausnahme: %s",
                                className.c_str(), e.what());
            continue;
        }
        BaseIntrusivePtr<FormatConditionalAssignmentPredicate> predicate(
            dynamic_cast<FormatConditionalAssignmentPredicate*>(created.get()));
        if (predicate.isNull()) {
            VEMOPRINT_LOG_ERROR(1024, "unable to create predicate class for <bedingung auswertung=\"%s\"",
                                className.c_str());
            continue;
        }
        // Conditions take a plain map; the element's lives in the memory of its parse.
        const XMLConfigObject::parameter_map_t& attributes = condition->getParameters();
        predicate->setParameters(std::map<std::string, std::string>(attributes.begin(), attributes.end()));
        evaluation->addConditionalAssignment(predicate, formats.front());
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::createFormatAssignmentEvalFor");
    return BaseIntrusivePtr<FormatAssignmentEvaluation>(evaluation);
}

XDVorlage* FormatFinder::findFormat(FormatEngineState* state, const std::string& id) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::findFormat");
    VEMOPRINT_LOG_DEBUG(512, "Ermittlung des Formats mit id=%s", id.c_str());
    XDVorlage* result = nullptr;
    evaluation_map_t::iterator it = formatEvaluations.find(id);
    if (it == formatEvaluations.end()) {
        VEMOPRINT_LOG_ERROR(512, "Kein Format fuer id=%s gefunden", id.c_str());
    } else if (it->second) {
        VEMOPRINT_LOGTEXT_DEBUG(std::string("Passende Vorlageevaluierungsklasse gefunden. Evaluiere..."));
        result = it->second->getFormat(state);
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::findFormat");
    return result;
}

XDVorlage* FormatFinder::getFormat(FormatEngineState* state, XDFormatable* element) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::getFormat");
    if (element == nullptr) {
        return nullptr;
    }
    XDVorlage* result = getFormat(state, element->getFormat());
    VEMOPRINT_TRACE_LEAVE("FormatFinder::getFormat");
    return result;
}

XDVorlage* FormatFinder::getFormat(FormatEngineState* state, const std::string& id) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::getFormat");
    XDVorlage* format = findFormat(state, id);
    if (format == nullptr) {
        return nullptr;
    }
    if (!appendEmptyFormats && format->getChildren().empty()) {
        return format;
    }
    if (appendFormatId.empty() || id == appendFormatId) {
        return format;
    }
    if (appendedFormatIds->count(id) != 0) {
        return format;
    }
    if (appendFormat(state, format, appendFormatId)) {
        appendedFormatIds->insert(id);
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::getFormat");
    return format;
}

bool FormatFinder::appendFormat(FormatEngineState* state, XDVorlage* target, const std::string& appendixId) {
    VEMOPRINT_TRACE_ENTER("FormatFinder::appendFormat");
    XDVorlage* appendix = findFormat(state, appendixId);
    if (appendix == nullptr || appendix == target) {
        return false;
    }
    // Snapshot first: the appendix may share children with the target.
    const XMLConfigObject::xmlconfig_object_list_t children = appendix->getChildren();
    for (XMLConfigObject::xmlconfig_object_list_t::const_iterator it = children.begin(); it != children.end(); ++it) {
        target->addChild(*it);
    }
    VEMOPRINT_TRACE_LEAVE("FormatFinder::appendFormat");
    return true;
}

BaseObject* AllocatorFormatFinder::allocate() { return new FormatFinder(); }
