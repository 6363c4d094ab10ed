// Enumeration format: the field holds one of a set of texts.
#pragma once

#include "vemo/vemobasis/FeldFormat.h"

#include <set>
#include <string>

namespace vemo {
namespace vemobasis {

class VEMOHOST_API FeldFormatEnumeration : public FeldFormat {
public:
    FeldFormatEnumeration(const std::set<std::string>& werte, char formatZeichen);
    ~FeldFormatEnumeration() override;
    FeldFormat* clone() const override;
    FeldFormatID_t getIDTyp() const override; // ID_ENUMERATION
    const std::set<std::string>& getWerte() const { return werte_; }
    bool enthaelt(const std::string& wert) const { return werte_.count(wert) != 0; }

private:
    std::set<std::string> werte_;
};

} // namespace vemobasis
} // namespace vemo
