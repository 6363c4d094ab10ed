// Template double: the root template over a page-description element,
// collecting the data items assigned to it.
#pragma once

#include "data/AbstractDataItem.h"
#include "description/xml/XDBase.h"
#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "util/BaseIntrusivePtr.h"

#include <string>
#include <vector>

namespace enginedoubles {

class StubTemplate : public vemo::print::formatting::templates::indexed::FormatTemplateAbstract {
public:
    explicit StubTemplate(XDBase* element) : FormatTemplateAbstract(element, TEMPLATE_TYPE_GROUP) {}

    std::vector<BaseIntrusivePtr<AbstractDataItem> > items;
};

} // namespace enginedoubles
