// The format finder: which format template (XDVorlage) applies to a template
// id at this moment of the run.
//
// Contract:
// - Set the component parameters, then call init() once with the root of the
//   parsed page description; then getFormat() any number of times during the
//   run. The root must outlive the finder.
// - getFormat() returns a template of the parsed page description (never
//   owned, never copied) or null. Plain templates stand for themselves; a
//   conditional template yields the format of its first alternative whose
//   condition holds, else null.
// - The appendix ("anzuhaengendeFormatVorlage"): the children of the appendix
//   template are added (shared) to the format of a requested id once per
//   parsed page description; the ids already extended are kept with the
//   document root, so cached page descriptions do not grow per request.
//   Templates without children get it only with "anhangBeiLeererVorlage".
//   The appendix template is never appended to itself.
// - init() throws IllegalStateException for a "bedingtevorlage" element of
//   another class, and passes on the typed map's IllegalArgumentException for
//   a non-string parameter; every other fault is logged and skipped.
#pragma once

#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/finder/FormatAssignmentEvaluation.h"
#include "util/BaseIntrusivePtr.h"
#include "util/ObjectAllocator.h"

#include <map>
#include <set>
#include <string>

class XDAlternativen;
class XDConfig;
class XDFormatVorlagen;
class XDFormatable;
class XDVorlage;

class FormatFinder : public FormatAbstractFinder {
public:
    static const std::string XML_ATTRIBUTE_APPEND_FORMAT;        // "anzuhaengendeFormatVorlage"
    static const std::string XML_ATTRIBUTE_APPEND_EMPTY_FORMATS; // "anhangBeiLeererVorlage"

    FormatFinder();
    ~FormatFinder() override;
    FormatFinder(const FormatFinder&) = delete;
    FormatFinder& operator=(const FormatFinder&) = delete;

    void init(XDConfig* root) override;
    XDVorlage* getFormat(FormatEngineState* state, XDFormatable* element) override;
    XDVorlage* getFormat(FormatEngineState* state, const std::string& id) override;

protected:
    typedef std::map<std::string, BaseIntrusivePtr<FormatAssignmentEvaluation>> evaluation_map_t;

    XDVorlage* findFormat(FormatEngineState* state, const std::string& id);
    bool appendFormat(FormatEngineState* state, XDVorlage* target, const std::string& appendixId);
    void prepareInternalStructures(XDFormatVorlagen* formatVorlagen);
    void evaluateParameters();
    BaseIntrusivePtr<FormatAssignmentEvaluation> createFormatAssignmentEvalFor(XDVorlage* format);
    BaseIntrusivePtr<FormatAssignmentEvaluation> createFormatAssignmentEvalFor(XDAlternativen* alternatives);

private:
    evaluation_map_t formatEvaluations;
    std::string appendFormatId;
    // Ids already extended: the document's record after init(), else ownAppendedFormatIds.
    std::set<std::string>* appendedFormatIds;
    bool appendEmptyFormats;
    std::set<std::string> ownAppendedFormatIds;
};

class AllocatorFormatFinder : public ObjectAllocator {
public:
    BaseObject* allocate() override;
};
