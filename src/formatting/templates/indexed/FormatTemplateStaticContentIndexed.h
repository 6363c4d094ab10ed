// Template of indexed static content ("statischerinhaltmzi"), type 5: static
// output with one variable set per value of an int index feature.
//
// Contract: setIndexFeature accepts int features only (otherwise
// IllegalStateException, earlier feature and variables kept) and reads the
// element's variable sets anew. getIndexedVariableAssignments sets out to the
// set of the key's int value and answers true; false without a set (also
// before any feature was set).
#pragma once

#include "formatting/templates/FormatTemplateIndexFeature.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "formatting/templates/indexed/IndexedVariables.h"
#include "formatting/templates/indexed/_index_key_t.h"

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateStaticContentIndexed : public FormatTemplateAbstract {
public:
    explicit FormatTemplateStaticContentIndexed(XDBase* element);
    ~FormatTemplateStaticContentIndexed() override;

    virtual bool getIndexedVariableAssignments(_index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& out);
    virtual bool setIndexFeature(BaseIntrusivePtr<FormatTemplateIndexFeature> feature);

    BaseIntrusivePtr<FormatTemplateIndexFeature> getIndexFeature() const { return indexFeature; }

private:
    BaseIntrusivePtr<FormatTemplateIndexFeature> indexFeature;
    BaseIntrusivePtr<IndexedVariables<int> > indexedVariables;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
