// What an indexed template is indexed by: the name of the data-item property
// whose value is the index, and its basic type (1 string, 2 int, 3 unsigned;
// 0 for an unknown type letter). Fixed at construction.
#pragma once

#include "util/BaseObject.h"
#include "util/PrintUtil.h"

#include <string>

class FormatTemplateIndexFeature : public BaseObject {
public:
    FormatTemplateIndexFeature(const std::string& name, vemo_print_basic_type_id_t type);
    ~FormatTemplateIndexFeature() override;

    virtual std::string getName() const;
    virtual vemo_print_basic_type_id_t getType() const;

private:
    std::string name;
    vemo_print_basic_type_id_t type;
};
