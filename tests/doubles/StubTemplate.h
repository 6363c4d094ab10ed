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
    explicit StubTemplate(XDBase* element) : m_element(element) {}

    std::string getFormatId() override { return std::string(); }
    bool hasFormatId() override { return false; }
    XDBase* getXMLConfigObject() const override { return m_element; }

    std::vector<BaseIntrusivePtr<AbstractDataItem> > items;

private:
    XDBase* m_element;
};

} // namespace enginedoubles
