/*
 * Takes the children of the fixation section one after the other, each through evaluate, optional
 * output and finalize before the next begins. The output step copies the current context as
 * evaluate left it, and finalize may remove that context, so the three steps cannot change places.
 * renderFixations drives this cycle, while renderFixation decides whether a node is appended.
 */
#include "formatting/fixations/FormatFixationsEvaluator.h"

#include "description/xml/XDFixierung.h"
#include "formatting/FormatEngineState.h"
#include "formatting/finder/FormatAbstractFinder.h"
#include "formatting/fixations/FormatFixation.h"
#include "output/OutputContext.h"
#include "output/OutputNode.h"
#include "util/PrintLog.h"

FormatFixationsEvaluator::FormatFixationsEvaluator() {}

FormatFixationsEvaluator::~FormatFixationsEvaluator() {}

void FormatFixationsEvaluator::renderFixations(XDFixierung* fixierungen, FormatEngineState* state,
                                               FormatAbstractFinder* finder) {
    VEMOPRINT_TRACE_ENTER("FormatFixationsRenderer::renderFixations");
    if (fixierungen == nullptr || state == nullptr) {
        return;
    }
    // A copy keeps the elements alive and the walk stable.
    const XMLConfigObject::xmlconfig_object_list_t children = fixierungen->getChildren();
    for (XMLConfigObject::xmlconfig_object_list_t::const_iterator it = children.begin(); it != children.end(); ++it) {
        // The cast also yields null for a null child, so one test covers both cases.
        FormatFixation* fixation = dynamic_cast<FormatFixation*>(it->get());
        if (fixation == nullptr) {
            VEMOPRINT_LOGTEXT_ERROR(std::string("Unbekanntes Fixierungselement - wird ignoriert."));
            continue;
        }
        // Stands outside the try: when evaluate itself throws, finalize is not called for this
        // fixation and the walk ends.
        fixation->evaluate(state);
        try {
            renderFixation(fixation, state, finder);
        } catch (...) {
            // Leave no context of the fixation behind.
            fixation->finalize(state);
            // A bare throw passes on the original exception object with its type intact.
            throw;
        }
        fixation->finalize(state);
    }
    VEMOPRINT_TRACE_LEAVE("FormatFixationsRenderer::renderFixations");
}

void FormatFixationsEvaluator::renderFixation(FormatFixation* fixation, FormatEngineState* state,
                                              FormatAbstractFinder* finder) {
    if (!fixation->hasToBeRendered()) {
        return;
    }
    const std::string id = fixation->getFormatId();
    // A null finder is treated like a template that was not found: logged, no node.
    XDVorlage* format = (finder != nullptr) ? finder->getFormat(state, id) : nullptr;
    if (format == nullptr) {
        VEMOPRINT_LOG_ERROR(1024, "Kann Vorlage \"%s\" fuer Fixierungselement nicht finden. Ausgabe wird ignoriert",
                            id.c_str());
        return;
    }
    // Tested before the front() calls below, which are undefined on an empty container.
    if (state->contextStack.empty() || state->outputNodes.empty() || state->outputNodes.front().isNull()) {
        VEMOPRINT_LOG_ERROR(1024,
                            "Kein Kontext oder Ausgabeknoten fuer Fixierungselement mit vorlage=\"%s\" - Ausgabe "
                            "wird ignoriert",
                            id.c_str());
        return;
    }
    VEMOPRINT_LOG_DEBUG(1024, "Erstelle Ausgabeknoten fuer Fixierung und mit vorlage=\"%s\"", id.c_str());
    // The snapshot must be taken before finalize runs, since a fixation with local variables pops
    // its context there and the node is still needed afterwards.
    BaseIntrusivePtr<OutputContext> snapshot(new OutputContext(state->contextStack.front()));
    BaseIntrusivePtr<OutputNode> node(new OutputNode(snapshot, OutputNode::FIXATION_NODE));
    node->setFormatInfo(format);
    state->outputNodes.front()->children.push_back(node);
}
