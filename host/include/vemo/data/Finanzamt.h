// Tax office record (value type): its number and the two parts of its name
// (callers join them with one blank).
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API Finanzamt {
public:
    Finanzamt() : nummer_(0) {}
    Finanzamt(unsigned nummer, const std::string& name1, const std::string& name2)
        : nummer_(nummer), name1_(name1), name2_(name2) {}

    unsigned getNummer() const { return nummer_; }
    const std::string& getName1() const { return name1_; }
    const std::string& getName2() const { return name2_; }

private:
    unsigned nummer_;
    std::string name1_;
    std::string name2_;
};

} // namespace data
} // namespace vemo
