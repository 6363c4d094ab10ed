/*
 * Rejects every request for an instance: both getInstance overloads ignore their arguments and go
 * straight to refuse, which throws IllegalStateException. Neither overload writes its out
 * reference, so a caller that catches the exception still holds what it passed in.
 */
#include "formatting/templates/indexed/FormatTemplateUpdateStrategyStaticContent.h"

#include "data/AbstractDataItem.h"
#include "formatting/templates/indexed/FormatTemplateContext.h"
#include "formatting/templates/indexed/FormatTemplateInstanceGroupAbstract.h"
#include "util/IllegalStateException.h"
#include "util/PrintLog.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

void FormatTemplateUpdateStrategyStaticContent::refuse() {
    // The trace carries the name of the calling getInstance and is closed before the throw,
    // because nothing after the throw runs.
    VEMOPRINT_TRACE_ENTER("FormatTemplateUpdateStrategyStaticContent::getInstance");
    VEMOPRINT_TRACE_LEAVE("FormatTemplateUpdateStrategyStaticContent::getInstance");
    throw IllegalStateException("Inkonsistenter Zustand - Diese Methode macht fuer statische keinen Sinn - Abbruch",
                                __FILE__, __LINE__);
}

bool FormatTemplateUpdateStrategyStaticContent::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                            BaseIntrusivePtr<AbstractDataItem>,
                                                            BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    // No return follows because refuse leaves by exception on its only path. It must keep doing
    // so: a normal return would run off the end of this bool function, which is undefined
    // behaviour.
    refuse();
}

bool FormatTemplateUpdateStrategyStaticContent::getInstance(BaseIntrusivePtr<FormatTemplateContext>,
                                                            BaseIntrusivePtr<FormatTemplateInstanceGroupAbstract>,
                                                            BaseIntrusivePtr<AbstractDataItem>,
                                                            BaseIntrusivePtr<FormatTemplateInstanceAbstract>&) {
    refuse();
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
