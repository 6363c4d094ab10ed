// Identity of a tax case (value type): tax number (or other identifier
// text), two ids, Unterfallart and Veranlagungszeitraum.
//
// toString: "SteuerFallId: stnr=<stnr>sid1=<id1> sid2= <id2> ua=<ua text>
// vz=<vz text>" with "na" for an empty tax number or id.
// == compares tax number, Unterfallart (compare) and period, not the ids.
#pragma once

#include "vemo/HostExport.h"
#include "vemo/data/Unterfallart.h"
#include "vemo/data/Veranlagungszeitraum.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API SteuerFallId {
public:
    SteuerFallId();
    SteuerFallId(const std::string& steuernummer, const std::string& id1, const std::string& id2,
                 const Unterfallart& unterfallart, const Veranlagungszeitraum& zeitraum);

    const std::string& getSteuernummer() const { return steuernummer_; }
    const std::string& getId1() const { return id1_; }
    const std::string& getId2() const { return id2_; }
    const Unterfallart& getUnterfallart() const { return unterfallart_; }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return zeitraum_; }

    void setSteuernummer(const std::string& value) { steuernummer_ = value; }
    void setId1(const std::string& value) { id1_ = value; }
    void setId2(const std::string& value) { id2_ = value; }
    void setUnterfallart(const Unterfallart& value) { unterfallart_ = value; }
    void setVeranlagungszeitraum(const Veranlagungszeitraum& value) { zeitraum_ = value; }

    std::string toString() const;
    bool operator==(const SteuerFallId& other) const;
    bool operator!=(const SteuerFallId& other) const { return !(*this == other); }

private:
    std::string steuernummer_;
    std::string id1_;
    std::string id2_;
    Unterfallart unterfallart_;
    Veranlagungszeitraum zeitraum_;
};

} // namespace data
} // namespace vemo
