/*
 * Runs a class named in the page description as a fixation and feeds its output variables back
 * into the current context. evaluate() creates the object through the object factory, and
 * performCall() hands it the export names, an input map and an empty output map. The object is
 * kept in instance until finalize(), which gives it a closing call and releases it. Faults of the
 * external class are logged and do not stop the run.
 */
#include "formatting/fixations/FormatFixationExternalCall.h"

#include "description/xml/XDTagNames.h"
#include "formatting/FormatContextAsStringFormatMap.h"
#include "formatting/FormatEngineState.h"
#include "util/ObjectFactory.h"
#include "util/PrintLog.h"
#include "util/PrintUtil.h"
#include "util/SimplyTypedMap.h"
#include "util/StringFormatMap.h"

#include <exception>
#include <list>
#include <vector>

FormatFixationExternalCall::FormatFixationExternalCall(std::string& tagname)
    : FormatFixation(tagname), exportvariablenSet(false), klassennameSet(false) {
    addAttributeParameter(XD_TAG_ATTRIBUTE_exportvariablen, PARAMETER_TYPE_STRING, &exportvariablen,
                          &exportvariablenSet);
    addAttributeParameter(XD_TAG_ATTRIBUTE_classname, PARAMETER_TYPE_STRING, &klassenname, &klassennameSet);
}

FormatFixationExternalCall::~FormatFixationExternalCall() {}

XMLConfigObject* FormatFixationExternalCall::allocate(std::string& tagname, void*) {
    return new FormatFixationExternalCall(tagname);
}

void FormatFixationExternalCall::evaluate(FormatEngineState* state) {
    // The object of an earlier run (cached page description) is never reused.
    instance.reset();
    if (!klassennameSet) {
        VEMOPRINT_LOGTEXT_ERROR(
            std::string("Angabe einer Fixierungsklasse ohne Klassennamen in Seitenbeschreibung - wird ignoriert"));
        return;
    }
    BaseIntrusivePtr<BaseObject> created;
    // A missing factory is treated like a failed creation and ends in the same fatal line.
    bool createdOk = objectFactory != nullptr;
    try {
        if (createdOk) {
            created = objectFactory->allocateObjectForClassname(klassenname);
        }
    } catch (...) {
        createdOk = false;
    }
    if (!createdOk) {
        VEMOPRINT_LOG_FATAL(1024, "Instanziierung der externen Fixierungsklasse \"%s\" schlug fehl - wird ignoriert",
                            klassenname.c_str());
        return;
    }
    // The cast gives null for a foreign class and also for a null object from the factory, so both
    // end in the error below. Afterwards instance keeps the object alive beyond this method.
    instance = dynamic_cast<FormatFixationExternalClass*>(created.get());
    if (instance.isNull()) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Die Klasse \"%s\" ist nicht von FormatFixationExternalClass abgeleitet - wird ignoriert",
                            klassenname.c_str());
        return;
    }
    try {
        // Exceptions from the external evaluate() are caught inside; what still escapes comes from
        // preparing the input or storing the output. The object is then dropped, so a later
        // finalize() does not call it.
        performCall(state, instance.get());
    } catch (...) {
        instance.reset();
        throw;
    }
}

void FormatFixationExternalCall::performCall(FormatEngineState* state, FormatFixationExternalClass* external) {
    VEMOPRINT_LOG_DEBUG(1024, "Aufruf der externen Fixierungsklasse \"%s\"...", klassenname.c_str());
    if (state == nullptr || external == nullptr) {
        return;
    }
    std::vector<std::string> tokens;
    PrintUtil_splitString(exportvariablen, ",", tokens);
    const std::list<std::string> names(tokens.begin(), tokens.end());

    BaseIntrusivePtr<SimplyTypedMap> in;
    // With a current context, placeholders in the input variables are resolved against it; without
    // one they are read with no such lookup.
    if (!state->contextStack.empty()) {
        BaseIntrusivePtr<StringFormatMap> lookup(new FormatContextAsStringFormatMap(state->contextStack.front()));
        in = variableInterpreter.getVariablesWithSubstitutation(this, lookup, true);
    } else {
        in = variableInterpreter.getVariables(this, true, false);
    }
    // A separate map keeps results away from the context until the call has succeeded.
    BaseIntrusivePtr<SimplyTypedMap> out(new SimplyTypedMap());

    try {
        external->evaluate(state->formatState, names, in.get(), out.get());
    } catch (std::exception& e) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Exception waehrend der Ausfuehrung der externen Fixierungsklasse \"%s\" - wird ignoriert",
                            klassenname.c_str());
        VEMOPRINT_LOG_DEBUG(4096, "Grund: %s", e.what());
        // Leaves before the merge, so variables set ahead of the exception are discarded. The
        // instance stays, and finalize() still reaches it.
        return;
    } catch (...) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Exception waehrend der Ausfuehrung der externen Fixierungsklasse \"%s\" - wird ignoriert",
                            klassenname.c_str());
        return;
    }

    // Only reports names that were announced but not set; it does not filter, so entries outside
    // the list are merged as well.
    for (std::list<std::string>::const_iterator it = names.begin(); it != names.end(); ++it) {
        if (!out->hasEntry(*it)) {
            VEMOPRINT_LOG_ERROR(
                1024, "Variable \"%s\" wurde von externer Fixierungsklasse \"%s\" nicht gesetzt - wird ignoriert",
                it->c_str(), klassenname.c_str());
        }
    }
    if (!state->contextStack.empty()) {
        state->contextStack.front()->addModifyEntries(out.get());
    }
}

void FormatFixationExternalCall::finalize(FormatEngineState* state) {
    if (instance) {
        try {
            // The external class must cope with a null format state, which it gets when there is
            // no engine state.
            instance->finalize(state != nullptr ? state->formatState : nullptr);
        } catch (...) {
            VEMOPRINT_LOG_ERROR(
                1024,
                "Exception waehrend der Ausfuehrung von finalize der externen Fixierungsklasse \"%s\" - "
                "wird ignoriert",
                klassenname.c_str());
        }
    }
    // Released even if finalize failed, so the object does not linger in the cached page
    // description.
    instance.reset();
}

// The evaluator therefore does not ask for a format; the effect of this element lies in its
// variables.
bool FormatFixationExternalCall::hasToBeRendered() { return false; }
