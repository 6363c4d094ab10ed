/*
 * Ties a static content element to one int index feature and answers which variables belong to a
 * given index value. Setting the feature loads the element's variable sets, and lookups then go
 * straight to that table, so the feature must be set before a lookup can succeed.
 */
#include "formatting/templates/indexed/FormatTemplateStaticContentIndexed.h"

#include "formatting/templates/indexed/IndexedVariablesInt.h"
#include "util/IllegalStateException.h"

#include <vemo/util/StringUtils.h>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

FormatTemplateStaticContentIndexed::FormatTemplateStaticContentIndexed(XDBase* element)
    : FormatTemplateAbstract(element, TEMPLATE_TYPE_STATIC_CONTENT_INDEXED) {}

FormatTemplateStaticContentIndexed::~FormatTemplateStaticContentIndexed() {}

bool FormatTemplateStaticContentIndexed::getIndexedVariableAssignments(_index_key_t& key,
                                                                       BaseIntrusivePtr<SimplyTypedMap>& out) {
    if (!indexedVariables) {
        return false;
    }
    return indexedVariables->getVariables(key, out);
}

bool FormatTemplateStaticContentIndexed::setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature) {
    // A null feature is compared and reported as type 0.
    const unsigned int type = feature ? static_cast<unsigned int>(feature->getType()) : 0u;
    if (type != VEMO_PRINT_BASIC_TYPE_INT) {
        throw IllegalStateException(
            vemo::util::getFormattedString(
                256, "Gegenwaertig werden nur per INT indexierte, statische Inhalte unterstuetzt. Gegebene Typ-ID: %u - "
                     "Abbruch",
                type),
            __FILE__, __LINE__);
    }
    // Both members are replaced before init runs, so a false answer from init leaves the new
    // feature and the new table in place.
    indexFeature = feature;
    indexedVariables = new IndexedVariablesInt();
    return indexedVariables->init(getXMLConfigObject());
}

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
