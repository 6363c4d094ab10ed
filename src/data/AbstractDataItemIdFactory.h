// Makes item ids from an item's properties (its id features joined by the
// separator) and takes single features back out of an id.
//
// Contract:
// - Separator "@" and no features after construction; features keep their
//   order and are not checked (duplicates and any type id are stored).
// - createDataItemId always replaces out with a new DataItemIdString made from
//   the features found; it returns false (one FATAL line each) when a feature
//   is missing. A null property map counts as empty.
// - getIdFeature (string) never fails and leaves out as it was when the id has
//   no part for the feature; the int/unsigned forms also answer false for a
//   part that is not a number in their range.
#pragma once

#include "data/DataItemId.h"
#include "util/BaseIntrusivePtr.h"
#include "util/PrintUtil.h"

#include <vemo/util/VemoTypedMap.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

class AbstractDataItemIdFactory : public BaseObject {
public:
    typedef std::pair<vemo_print_basic_type_id_t, std::string> feature_t;

    AbstractDataItemIdFactory();
    ~AbstractDataItemIdFactory() override;

    virtual void addDataItemIdFeature(const std::string& name, vemo_print_basic_type_id_t type);
    virtual bool createDataItemId(boost::shared_ptr<vemo::util::VemoTypedMap> properties,
                                  BaseIntrusivePtr<DataItemId>& out);
    virtual bool getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name, std::string& out);
    virtual bool getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name, unsigned& out);
    virtual bool getIdFeature(BaseIntrusivePtr<DataItemId> id, const std::string& name, int& out);
    virtual void setDataItemIdSeparator(const std::string& separator);

    const std::vector<feature_t>& getDataItemIdFeatures() const { return m_features; }
    const std::string& getDataItemIdSeparator() const { return m_separator; }

private:
    std::string m_separator;
    std::vector<feature_t> m_features;
};
