#include "formatting/FormatAbstractTemplateRenderer.h"

#include "description/xml/XDBase.h"
#include "description/xml/XDFormatable.h"
#include "formatting/FormatEngineState.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

FormatAbstractTemplateRenderer::~FormatAbstractTemplateRenderer() {
    while (!attendants.empty()) {
        attendants.pop_front();
    }
}

void FormatAbstractTemplateRenderer::addIteratorAttendant(BaseIntrusivePtr<IteratorAttendant>& attendant) {
    VEMOPRINT_TRACE_ENTER("FormatAbstractTemplateRenderer::addIteratorAttendant");
    if (attendant) {
        attendants.push_back(attendant);
    }
    VEMOPRINT_TRACE_LEAVE("FormatAbstractTemplateRenderer::addIteratorAttendant");
}

void FormatAbstractTemplateRenderer::getIteratorAttendants(std::list<BaseIntrusivePtr<IteratorAttendant> >& out) {
    out = attendants;
}

XDVorlage* FormatAbstractTemplateRenderer::getFormatInfo(renderable_t* renderable, FormatEngineState* state,
                                                         BaseIntrusivePtr<FormatAbstractFinder>& finder,
                                                         bool inherit) {
    VEMOPRINT_TRACE_ENTER("FormatAbstractRenderer::getFormatInfoIfExistent");
    XDVorlage* format = nullptr;
    if (renderable != nullptr && renderable->hasFormatId()) {
        std::string formatId = renderable->getFormatId();
        XDBase* element = renderable->getXMLConfigObject();
        XDFormatable* formatable = dynamic_cast<XDFormatable*>(element);
        if (formatable == nullptr) {
            throw IllegalStateException(
                vemo::util::getFormattedString(
                    1024, "Got format for template but no instance of XDFormatable found. Format id:%s",
                    formatId.c_str()),
                __FILE__, __LINE__);
        }
        VEMOPRINT_LOG_DEBUG(1024, "Evaluating format with id=\"%s\" for template with id=%s", formatId.c_str(),
                            element->getId().c_str());
        if (finder) {
            format = finder->getFormat(state, formatable);
        }
    } else if (inherit && state != nullptr && !state->formatStack.empty()) {
        format = state->formatStack.front();
    }
    VEMOPRINT_TRACE_LEAVE("FormatAbstractRenderer::getFormatInfoIfExistent");
    return format;
}
