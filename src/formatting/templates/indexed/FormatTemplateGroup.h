// Template of a block (type 2): an ordered list of child templates.
//
// Contract: the group owns its children (counted); the children's parent
// links are set by the caller. getAllChildren hands out a new iterator
// (count 0, the caller owns it) that visits the children in the order they
// were added and keeps a held group alive. Do not add children while
// iterating.
#pragma once

#include "formatting/templates/indexed/FormatTemplateAbstract.h"
#include "util/BasicIterator.h"
#include "util/BasicIteratorImplementation.h"

#include <list>

namespace vemo {
namespace print {
namespace formatting {
namespace templates {
namespace indexed {

class FormatTemplateGroup : public FormatTemplateAbstract {
public:
    typedef std::list<BaseIntrusivePtr<FormatTemplateAbstract> > children_t;
    typedef children_t::const_iterator position_t;
    typedef BasicIterator<BaseIntrusivePtr<FormatTemplateAbstract> > child_iterator_t;
    typedef BasicIteratorImplementation<BaseIntrusivePtr<FormatTemplateAbstract>, position_t, FormatTemplateGroup>
        child_iterator_impl_t;

    explicit FormatTemplateGroup(XDBase* element) : FormatTemplateAbstract(element, TEMPLATE_TYPE_GROUP) {}
    ~FormatTemplateGroup() override;

    virtual void addChild(BaseIntrusivePtr<FormatTemplateAbstract> child);
    virtual void getAllChildren(child_iterator_impl_t** out);
    virtual bool hasNextInIteration(position_t& position, child_iterator_t* iterator);
    virtual BaseIntrusivePtr<FormatTemplateAbstract> getNextOfIteration(position_t& position,
                                                                        child_iterator_t* iterator);

    const children_t& getChildren() const { return children; }

protected:
    FormatTemplateGroup(XDBase* element, template_type_id_t typeId) : FormatTemplateAbstract(element, typeId) {}

private:
    children_t children;
};

} // namespace indexed
} // namespace templates
} // namespace formatting
} // namespace print
} // namespace vemo
